#pragma once

#include "balancer/SnapshotFolders.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine
namespace Game::Balance {
class RemoteData;
}

namespace Game::Balancer {

class BalancerSnapshot;
class SnapshotNameInput;

/// The testers' screen that can stand before the game: it downloads every balance table again and shows
/// how many arrived, and keeps snapshots of the saved game in "snap_…" folders of the data folder, to make,
/// choose, restore and remove. Unless it is set to stay open it presses its own play button when it is
/// created, which with no snapshot chosen goes on to the next scene at once. Restoring a snapshot quits
/// the game, so that the next start loads the restored records.
class Balancer : public Engine::Component {
public:
    /// Stay open instead of passing on at once.
    bool showInEditor = false;
    std::string nextSceneName = "Game";
    Engine::Ref<Engine::UI::Text> logs;
    Engine::Ref<Engine::UI::Text> playButtonLabel;
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Button> selectButton;
    Engine::Ref<Engine::UI::Button> reloadButton;
    Engine::Ref<Engine::UI::Button> makeSnapshotButton;
    /// The tables to download; every downloadable table of the run's balance when left empty.
    std::vector<std::shared_ptr<Balance::RemoteData>> remoteBalances;
    Engine::Ref<Engine::Transform> snapshotsParent;
    std::string snapshotPrefab; ///< template with a BalancerSnapshot
    Engine::Ref<Engine::GameObject> snapshotDialog;
    Engine::Ref<SnapshotNameInput> snapshotDialogInput;
    Engine::Ref<Engine::UI::Button> snapshotDialogSaveButton;
    Engine::Ref<Engine::UI::Button> snapshotDialogCancelButton;
    /// Log lines kept on screen, newest first.
    std::size_t maxLogLines = 24;

    void Inject(Engine::DI::Container& container) override;

    void PlayClick();
    void ReloadBalance();
    void MakeSnapshot();
    void MakeSnapshotFinally();
    void CancelSnapshot();
    void SelectSnapshot(const std::string& id);
    void RemoveSnapshot(const std::string& id);

    int BalancesLoaded() const { return balancesLoaded; }
    const std::optional<std::string>& SelectedSnapshot() const { return selectedSnapshot; }
    std::vector<BalancerSnapshot*> Entries() const;
    const SnapshotFolders& Snapshots() const { return folders; }
    /// The text for the dialog: "snap_" and the local time as year-month-day-hour (12-hour clock)-minutes.
    static std::string SuggestedSnapshotName();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBalanceUpdated(const Balance::RemoteData& table, bool success);
    void RefreshPlayButton();
    void UpdateSnapshots();
    void SelectSnapshotView();
    void Log(const std::string& message);
    void StopListeningToBalances();

    SnapshotFolders folders{{}, {}};
    int balancesLoaded = 0;
    std::optional<std::string> selectedSnapshot;
    std::vector<Engine::Ref<BalancerSnapshot>> entries;
    std::vector<std::pair<std::shared_ptr<Balance::RemoteData>, Engine::ListenerToken>> balanceListeners;
};

} // namespace Game::Balancer
