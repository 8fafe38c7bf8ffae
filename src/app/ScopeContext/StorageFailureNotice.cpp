#include "app/ScopeContext/StorageFailureNotice.h"

#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "ui/Widgets/NoticeWindow.h"

#include <fmt/format.h>

namespace Game::App {

using Persistence::Distributor;

StorageFailureNotice::StorageFailureNotice(Engine::DI::Container& container)
    : storage(container.TryResolve<Persistence::Storage>()) {}

StorageFailureNotice::~StorageFailureNotice() {
    Dispose();
}

void StorageFailureNotice::Initialize() {
    if (storage == nullptr || listening) {
        return;
    }
    storage->OnError.AddListener(this, &StorageFailureNotice::OnError);
    listening = true;
}

void StorageFailureNotice::Dispose() {
    if (!listening) {
        return;
    }
    storage->OnError.RemoveListener(this, &StorageFailureNotice::OnError);
    listening = false;
}

std::string StorageFailureNotice::Reason(Distributor::Error error) {
    switch (error) {
    case Distributor::Error::OutOfMemory:
        return "the disk is full";
    case Distributor::Error::ReadOnly:
        return "the save folder is read-only";
    case Distributor::Error::None:
        break;
    }
    return "the save folder cannot be written";
}

std::string StorageFailureNotice::Message(Distributor::Error error) {
    return "Your progress cannot be saved: " + Reason(error);
}

std::string StorageFailureNotice::Folder(const Persistence::Storage& storage) {
    for (const auto& distributor : storage.Distributors()) {
        if (const auto* local = dynamic_cast<const Persistence::LocalDistributor*>(distributor.get())) {
            return local->TargetPath().string();
        }
    }
    return {};
}

void StorageFailureNotice::OnError(const Distributor::Error& error) {
    if (shown || Engine::Application::IsQuitRequested()) {
        return; // once per run; a failure of the last save at quit is told on the terminal
    }
    shown = true;
    const std::string folder = Folder(*storage);
    const std::string message = Message(error);
    Engine::PlatformLog::ClassMessage(
        Engine::LogType::Error, ClassName,
        fmt::format("{0} (folder '{1}'); the game keeps trying", message, folder));
    UI::NoticeWindow::Show(
        Title, message,
        fmt::format("Folder: {0}\nThe game keeps trying to save.", folder));
}

} // namespace Game::App
