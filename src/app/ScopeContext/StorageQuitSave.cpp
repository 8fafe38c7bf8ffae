/*
 * Saves the storage one last time when the game quits. Initialize adds a quit hook and Dispose
 * removes it; the optional id of the hook also tells whether one is set, so repeated calls do
 * nothing. The hook saves first, then asks what is still unsaved, and reports only if something
 * is.
 */
#include "app/ScopeContext/StorageQuitSave.h"

#include "app/ScopeContext/StorageFailureNotice.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "persistence/Storage.h"

#include <cstdio>
#include <fmt/format.h>

namespace Game::App {

StorageQuitSave::StorageQuitSave(Engine::DI::Container& container)
    : storage(container.TryResolve<Persistence::Storage>()) {}

// The hook captures this object, so it must not outlive it.
StorageQuitSave::~StorageQuitSave() {
    Dispose();
}

void StorageQuitSave::Initialize() {
    if (storage == nullptr || quitHook) {
        return;
    }
    quitHook = Engine::Application::AddQuitHook([this] { SaveAndReport(); });
}

void StorageQuitSave::Dispose() {
    if (!quitHook) {
        return;
    }
    Engine::Application::RemoveQuitHook(*quitHook);
    quitHook.reset();
}

void StorageQuitSave::SaveAndReport() {
    storage->SaveAllNow();
    const std::vector<std::string> unsaved = storage->UnsavedRecords();
    if (unsaved.empty()) {
        return;
    }
    std::string names;
    for (const std::string& name : unsaved) {
        // The separator goes before every name but the first: records A and B give "A, B".
        names += (names.empty() ? "" : ", ") + name;
    }
    const std::string message = fmt::format(
        "the last changes are lost: {0} could not be saved in '{1}' ({2})", names,
        StorageFailureNotice::Folder(*storage), StorageFailureNotice::Reason(storage->LastError()));
    Engine::PlatformLog::ClassMessage(Engine::LogType::Error, "StorageQuitSave", message);
    std::fprintf(stderr, "tilewarden: %s\n", message.c_str());
    // Comes last, so the log and the terminal have the message before the run is marked as failed.
    Engine::Application::FailExit(UnsavedExitCode);
}

} // namespace Game::App
