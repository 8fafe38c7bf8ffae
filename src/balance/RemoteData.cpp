/*
 * Takes a table asset from creation to ready. Init, OnEnable and FetchData can start a
 * FetchDataRoutine, which passes the response to OnData and reports back through Complete, where
 * the events are raised. LoadStoredRows feeds stored text to the same OnData without calling
 * Complete, and lends it a sink that ReportProblem fills.
 */
#include "balance/RemoteData.h"

#include "balance/FetchDataRoutine.h"
#include "balance/RemoteDataRunner.h"
#include "engine/platform/PlatformLog.h"

namespace Game::Balance {

namespace {

#ifdef NDEBUG
bool developmentBuild = false;
#else
bool developmentBuild = true;
#endif

} // namespace

RemoteData::RemoteData(std::string name) : DataAsset(std::move(name)) {}

RemoteData::~RemoteData() {
    // A routine keeps a reference to its owner, so it must not be stepped after the asset is gone.
    RemoteDataRunner::Shared().CancelFor(*this);
}

bool RemoteData::IsDevelopmentBuild() {
    return developmentBuild;
}

void RemoteData::SetDevelopmentBuild(bool development) {
    developmentBuild = development;
}

void RemoteData::FetchData() {
    StartFetchRoutine();
}

void RemoteData::StartFetchRoutine() {
    auto routine = std::make_unique<FetchDataRoutine>(*this);
    // False means the address was blank: Complete(false) has already run and the routine is
    // dropped here.
    if (routine->Start()) {
        RemoteDataRunner::Shared().Start(std::move(routine));
    }
}

void RemoteData::Init() {
    if (isReady) {
        return;
    }
    const bool fetchOnInit =
        fetchBehaviour == FetchBehaviour::OnInit ||
        (fetchBehaviour == FetchBehaviour::OnInitIfDevelopmentBuild && IsDevelopmentBuild());
    if (fetchOnInit) {
        Log("Auto-fetching");
        StartFetchRoutine();
        return;
    }
    Log("Initializing with no auto-fetching");
    Complete(true);
}

void RemoteData::OnEnable() {
    const bool fetchOnEnable =
        fetchBehaviour == FetchBehaviour::OnEnable ||
        (fetchBehaviour == FetchBehaviour::OnEnableIfDevelopmentBuild && IsDevelopmentBuild());
    if (!fetchOnEnable) {
        return;
    }
    // Lets the next Complete raise OnDataReady again, not just OnDataUpdate.
    isReady = false;
    Log("Auto-fetching");
    StartFetchRoutine();
}

void RemoteData::Complete(bool withFetching) {
    OnDataUpdate.Invoke(withFetching);
    if (isReady) {
        return;
    }
    // Set before the event, so Init returns at once when a listener calls it. Complete(false) gets
    // here too, so a failed request also makes the asset ready.
    isReady = true;
    OnDataReady.Invoke(withFetching);
}

void RemoteData::OnData(const std::string&) {
    LogError("Override OnData to interpret received data");
}

void RemoteData::OnData(const TextTable&) {
    LogError("Override OnData to interpret received table");
}

void RemoteData::LoadStoredRows(std::string_view text, const std::string& file, ContentProblems* sink) {
    problemFile = file;
    problems = sink;
    // Files end with a line feed; a download's trailing empty row is an artefact of the export that the
    // positional tables would report at every start.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    try {
        OnData(SplitTextTable(text, '\t'));
    } catch (...) {
        // The sink is only lent for this call, so the pointer must be cleared on this way out too.
        problems = nullptr;
        throw;
    }
    problems = nullptr;
}

void RemoteData::ReportProblem(std::size_t row, std::string column, std::string message) const {
    if (problems == nullptr) {
        return;
    }
    problems->push_back(
        ContentProblem{problemFile, static_cast<int>(row) + 1, std::move(column), std::move(message)});
}

void RemoteData::Log(std::string_view message) const {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Log, Name(), message);
}

void RemoteData::LogWarning(std::string_view message) const {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Warning, Name(), message);
}

void RemoteData::LogError(std::string_view message) const {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Error, Name(), message);
}

} // namespace Game::Balance
