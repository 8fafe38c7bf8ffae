#pragma once

#include "balance/ContentProblem.h"
#include "balance/DataAsset.h"
#include "balance/TextTable.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Game::Balance {

class FetchDataRoutine;

/// A downloadable table asset. It holds parsed rows that ship with the game and can fetch its text export
/// again over HTTP: the text is split into a grid when the response is typed as comma- or tab-separated
/// values and handed to the subclass, which replaces its rows. Readiness is reported through two events.
class RemoteData : public DataAsset {
public:
    enum class FetchBehaviour {
        Manual = 0,
        OnInitIfDevelopmentBuild = 1,
        OnInit = 2,
        OnEnableIfDevelopmentBuild = 3,
        OnEnable = 4,
    };

    static constexpr int DefaultTimeout = 5;
    static constexpr int MinTimeout = 1;
    static constexpr int MaxTimeout = 60;

    explicit RemoteData(std::string name);
    ~RemoteData() override;

    std::string dataUrl;
    int timeout = DefaultTimeout; ///< seconds, 1 to 60
    FetchBehaviour fetchBehaviour = FetchBehaviour::Manual;

    /// Raised once, the first time the asset becomes ready; the flag says whether it holds usable data.
    Engine::Event<bool> OnDataReady;
    /// Raised at every completion of a fetch or an initialisation, before OnDataReady.
    Engine::Event<bool> OnDataUpdate;

    bool IsReady() const { return isReady; }

    /// The address to fetch.
    virtual std::string DataURL() const { return dataUrl; }

    /// Starts the fetch routine on the shared runner and returns at once.
    void FetchData();
    /// Initialisation entry point for owners that need the data before use.
    virtual void Init();
    /// Run each time the asset becomes active.
    virtual void OnEnable();

    /// Fills the asset from the text of its shipped file, through the same path a tab-separated download
    /// takes (the file's final line feed is dropped first). Rows the table cannot use are added to
    /// `problems` (when given) under the name `file`.
    void LoadStoredRows(std::string_view text, const std::string& file, ContentProblems* problems);

    /// Whether this is a development configuration: the "...IfDevelopmentBuild" behaviours fetch and
    /// debug addresses are used. Defaults to builds without NDEBUG.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

protected:
    /// Receives the whole response text when it was not typed as separated values.
    virtual void OnData(const std::string& data);
    /// Receives the grid when the response was typed as comma- or tab-separated values.
    virtual void OnData(const TextTable& table);

    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    /// Notes a row of the shipped file that the table cannot use; does nothing for downloaded text.
    /// `row` is the 0-based row of the grid being parsed, `column` a title or a 1-based position.
    void ReportProblem(std::size_t row, std::string column, std::string message) const;
    bool IsCollectingProblems() const { return problems != nullptr; }

private:
    friend class FetchDataRoutine;

    void Complete(bool withFetching);
    void StartFetchRoutine();

    bool isReady = false;
    std::string problemFile;
    ContentProblems* problems = nullptr;
};

} // namespace Game::Balance
