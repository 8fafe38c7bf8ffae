/*
 * Runs a start screen that downloads the balance tables again and makes, restores and removes
 * snapshots of saved data. Inject gathers the tables, Awake connects the buttons and fills the
 * snapshot list, and the click handlers do the rest. balancesLoaded decides when the play button
 * can be pressed, and selectedSnapshot decides whether a play click loads the next scene or
 * restores a snapshot and quits. UpdateSnapshots rebuilds the rows from the folders, and
 * SelectSnapshotView brings the marks and buttons in line with the selection.
 */
#include "balancer/Balancer.h"

#include "balance/BalanceContainer.h"
#include "balance/RemoteData.h"
#include "balancer/BalancerSnapshot.h"
#include "balancer/BalancerTexts.h"
#include "balancer/SnapshotNameInput.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/ButtonClicks.h"

#include <ctime>
#include <fmt/format.h>

namespace Game::Balancer {

namespace {

void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (Engine::UI::Button* live = button.Get()) {
        live->gameObject().SetActive(shown);
    }
}

} // namespace

// A list that is already filled is left alone, so a repeated call adds no table twice. Tables that
// are not RemoteData have nothing to download and are left out.
void Balancer::Inject(Engine::DI::Container& container) {
    if (!remoteBalances.empty()) {
        return;
    }
    if (const auto* balance = container.TryResolve<Balance::BalanceContainer>()) {
        for (const auto& table : balance->tables) {
            if (auto remote = std::dynamic_pointer_cast<Balance::RemoteData>(table)) {
                remoteBalances.push_back(std::move(remote));
            }
        }
    }
}

void Balancer::Awake() {
    // Has to come before UpdateSnapshots below, which lists these folders.
    folders = SnapshotFolders(Engine::Application::persistentDataPath(),
                              [this](const std::string& line) { Log(line); });
    UI::ListenToClick(playButton, this, &Balancer::PlayClick, true);
    // Both buttons share one handler, since PlayClick goes by the selection; SelectSnapshotView
    // shows just one of them at a time.
    UI::ListenToClick(selectButton, this, &Balancer::PlayClick, true);
    UI::ListenToClick(reloadButton, this, &Balancer::ReloadBalance, true);
    UI::ListenToClick(makeSnapshotButton, this, &Balancer::MakeSnapshot, true);
    UI::ListenToClick(snapshotDialogSaveButton, this, &Balancer::MakeSnapshotFinally, true);
    UI::ListenToClick(snapshotDialogCancelButton, this, &Balancer::CancelSnapshot, true);
    if (SnapshotNameInput* input = snapshotDialogInput.Get()) {
        input->OnSubmit.AddListener(this, &Balancer::MakeSnapshotFinally);
    }
    if (Engine::GameObject* dialog = snapshotDialog.Get()) {
        dialog->SetActive(false);
    }
    UpdateSnapshots();
    // With showInEditor off, the screen does not wait for a click: with no snapshot selected, this
    // loads the next scene at once.
    if (!showInEditor) {
        PlayClick();
    }
}

void Balancer::OnDestroy() {
    UI::ListenToClick(playButton, this, &Balancer::PlayClick, false);
    UI::ListenToClick(selectButton, this, &Balancer::PlayClick, false);
    UI::ListenToClick(reloadButton, this, &Balancer::ReloadBalance, false);
    UI::ListenToClick(makeSnapshotButton, this, &Balancer::MakeSnapshot, false);
    UI::ListenToClick(snapshotDialogSaveButton, this, &Balancer::MakeSnapshotFinally, false);
    UI::ListenToClick(snapshotDialogCancelButton, this, &Balancer::CancelSnapshot, false);
    if (SnapshotNameInput* input = snapshotDialogInput.Get()) {
        input->OnSubmit.RemoveListener(this, &Balancer::MakeSnapshotFinally);
    }
    // The tables can outlive this object and their listeners capture this, so they must be removed
    // here.
    StopListeningToBalances();
}

void Balancer::PlayClick() {
    if (!selectedSnapshot) {
        gameObject().scene().runtime().sceneManager().LoadScene(nextSceneName);
        Engine::Destroy(gameObject());
        return;
    }
    // When the restore fails, the selection is cleared before the rows are rebuilt, which brings
    // the play button back in place of the select button.
    if (!folders.Restore(*selectedSnapshot)) {
        Log("Snapshot " + *selectedSnapshot + " is gone");
        selectedSnapshot.reset();
        UpdateSnapshots();
        return;
    }
    // The next start loads the restored records.
    Engine::Application::Quit(0);
}

void Balancer::ReloadBalance() {
    // The count restarts and the old listeners go before new ones are added; otherwise a second
    // reload would count each table twice.
    balancesLoaded = 0;
    RefreshPlayButton();
    StopListeningToBalances();
    for (const auto& table : remoteBalances) {
        if (!table) {
            continue;
        }
        Balance::RemoteData& remote = *table;
        const Engine::ListenerToken token = remote.OnDataUpdate.AddListener(
            [this, &remote](const bool& success) { OnBalanceUpdated(remote, success); });
        // The token is kept with its table because it has to be removed from that same table's
        // event.
        balanceListeners.emplace_back(table, token);
    }
    // A second loop, so that the listeners are in place before the first fetch starts and no
    // completion is missed.
    for (const auto& table : remoteBalances) {
        if (table) {
            table->FetchData();
        }
    }
}

void Balancer::OnBalanceUpdated(const Balance::RemoteData& table, bool success) {
    // A failed table is logged but not counted: with five tables and one failure the count stops
    // at 4, and the play button stays disabled until another success arrives.
    if (!success) {
        Log("Unable to load balance " + table.Name());
        return;
    }
    Log("Balance " + table.Name() + " is loaded");
    ++balancesLoaded;
    RefreshPlayButton();
}

void Balancer::StopListeningToBalances() {
    for (const auto& [table, token] : balanceListeners) {
        table->OnDataUpdate.RemoveListener(token);
    }
    balanceListeners.clear();
}

void Balancer::RefreshPlayButton() {
    const int wanted = static_cast<int>(remoteBalances.size());
    // With no tables this is 0 >= 0, so the button is ready at once.
    const bool ready = balancesLoaded >= wanted;
    if (Engine::UI::Button* button = playButton.Get()) {
        button->SetInteractable(ready);
    }
    if (Engine::UI::Text* label = playButtonLabel.Get()) {
        label->text =
            ready ? std::string(BalancerTexts::Play)
                  : fmt::format(fmt::runtime(BalancerTexts::PlayWhileLoading), balancesLoaded, wanted);
    }
}

std::string Balancer::SuggestedSnapshotName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Converts to a 12-hour clock: 0 and 12 both give 12, and 15 gives 3. The hour is not padded
    // but the minutes are, so at 15:07 the name ends in 3-07.
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{0}{1:04}-{2:02}-{3:02}-{4}-{5:02}", SnapshotFolders::Prefix, local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, hour, local.tm_min);
}

void Balancer::MakeSnapshot() {
    if (SnapshotNameInput* input = snapshotDialogInput.Get()) {
        input->SetText(SuggestedSnapshotName());
    }
    if (Engine::GameObject* dialog = snapshotDialog.Get()) {
        dialog->SetActive(true);
    }
}

void Balancer::CancelSnapshot() {
    if (Engine::GameObject* dialog = snapshotDialog.Get()) {
        dialog->SetActive(false);
    }
}

void Balancer::MakeSnapshotFinally() {
    // The dialog closes first, whatever the outcome; a refused name or a failed copy is told
    // through the log.
    CancelSnapshot();
    const SnapshotNameInput* input = snapshotDialogInput.Get();
    std::string error;
    // A missing input field counts as an empty name, which leaves the decision to FolderName.
    const auto name = SnapshotFolders::FolderName(input == nullptr ? std::string() : input->text(), error);
    if (!name) {
        Log("No snapshot made: " + error);
        return;
    }
    if (const auto failure = folders.Make(*name)) {
        Log("No snapshot made: " + *failure);
    }
    // Also reached after a failed Make, so the rows show what the folders hold now.
    UpdateSnapshots();
}

void Balancer::SelectSnapshot(const std::string& id) {
    if (id.empty()) {
        selectedSnapshot.reset(); // the current save: nothing to restore
    } else if (folders.Exists(id)) {
        selectedSnapshot = id;
    }
    // An id whose folder no longer exists leaves the earlier selection in force, and the rows are
    // marked from that.
    SelectSnapshotView();
}

void Balancer::RemoveSnapshot(const std::string& id) {
    if (folders.Remove(id)) {
        Log("Remove " + id);
    }
    // Cleared before the rebuild, which ends by marking the rows from the selection.
    if (selectedSnapshot == id) {
        selectedSnapshot.reset();
    }
    UpdateSnapshots();
}

void Balancer::UpdateSnapshots() {
    for (const auto& entry : entries) {
        if (BalancerSnapshot* view = entry.Get()) {
            // Hidden first, so an old row cannot show beside the new ones if its destruction is
            // put off.
            view->gameObject().SetActive(false);
            Engine::Destroy(view->gameObject());
        }
    }
    entries.clear();
    // The empty id gives the row for the current save, which comes first and is there even without
    // snapshots.
    std::vector<std::string> ids{""};
    for (const std::string& id : folders.List()) {
        ids.push_back(id);
    }
    for (const std::string& id : ids) {
        Engine::GameObject* copy = Engine::Instantiate(snapshotPrefab, snapshotsParent.Get());
        auto* view = copy == nullptr ? nullptr : copy->GetComponent<BalancerSnapshot>();
        if (view == nullptr) {
            continue;
        }
        view->Init(
            id, [this](const std::string& chosen) { SelectSnapshot(chosen); },
            [this](const std::string& removed) { RemoveSnapshot(removed); });
        entries.emplace_back(view);
    }
    SelectSnapshotView();
}

void Balancer::SelectSnapshotView() {
    // No selection becomes the empty id, so the row of the current save is the one marked.
    const std::string marked = selectedSnapshot.value_or("");
    for (const auto& entry : entries) {
        if (BalancerSnapshot* view = entry.Get()) {
            view->Select(marked);
        }
    }
    SetShown(selectButton, selectedSnapshot.has_value());
    SetShown(playButton, !selectedSnapshot.has_value());
}

// Rows whose view is gone are left out, so the result can be shorter than the stored list.
std::vector<BalancerSnapshot*> Balancer::Entries() const {
    std::vector<BalancerSnapshot*> views;
    for (const auto& entry : entries) {
        if (BalancerSnapshot* view = entry.Get()) {
            views.push_back(view);
        }
    }
    return views;
}

void Balancer::Log(const std::string& message) {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Log, "Balancer", message);
    Engine::UI::Text* label = logs.Get();
    if (label == nullptr) {
        return;
    }
    const auto seconds = static_cast<long long>(Engine::Time::realtimeSinceStartup());
    // The new line goes on top of the old text, so the newest message comes first. 75 seconds
    // after startup is shown as 01:15, and the minutes run on past 59.
    std::string text =
        fmt::format("{0:02}:{1:02} {2}\n{3}", seconds / 60, seconds % 60, message, label->text);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Cuts at the line feed that completes the allowed number: with a limit of 3, the text
        // ends before the third line feed and keeps three lines. The oldest lines are lost, and a
        // message with line feeds of its own uses up several.
        if (text[at] == '\n' && ++lines >= maxLogLines) {
            text.resize(at);
            break;
        }
    }
    label->text = text;
}

} // namespace Game::Balancer
