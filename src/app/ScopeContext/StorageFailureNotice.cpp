/*
 * Listens for save errors of the storage and answers the first one with an English log line and a
 * translated window. Initialize subscribes and Dispose unsubscribes, and the listening flag lets
 * either be called twice without harm. The static helpers turn an error or a storage into text;
 * StorageQuitSave uses Reason and Folder for its own report.
 */
#include "app/ScopeContext/StorageFailureNotice.h"

#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "ui/Widgets/NoticeWindow.h"

#include <fmt/format.h>

namespace Game::App {

using Persistence::Distributor;

StorageFailureNotice::StorageFailureNotice(Engine::DI::Container& container)
    : storage(container.TryResolve<Persistence::Storage>()) {}

// The storage holds a listener bound to this object, so it has to be removed before the object
// goes. After an explicit Dispose this call does nothing. The storage must still be alive here if
// the listener is set.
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
    // None, like a value outside the enum, falls through to the general sentence below. With no
    // default label, compilers can warn when a new error kind has no case.
    case Distributor::Error::None:
        break;
    }
    return "the save folder cannot be written";
}

std::string StorageFailureNotice::Message(Distributor::Error error) {
    namespace Keys = Localization::TextKeys;
    // Makes the same three-way choice as Reason; a new error kind needs a case in both, or the
    // window and the log give different causes.
    switch (error) {
    case Distributor::Error::OutOfMemory:
        return Localization::Localizator::Get(Keys::StorageFailureDiskFull);
    case Distributor::Error::ReadOnly:
        return Localization::Localizator::Get(Keys::StorageFailureReadOnly);
    case Distributor::Error::None:
        break;
    }
    return Localization::Localizator::Get(Keys::StorageFailureCannotWrite);
}

std::string StorageFailureNotice::Folder(const Persistence::Storage& storage) {
    for (const auto& distributor : storage.Distributors()) {
        // The cast gives null for other kinds of distributor, so the first local one decides the
        // folder.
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
    // Set before the window opens, so an error raised while it is being shown cannot open a second
    // one. An error during quit returns above and leaves the flag false.
    shown = true;
    const std::string folder = Folder(*storage);
    Engine::PlatformLog::ClassMessage(
        Engine::LogType::Error, ClassName,
        fmt::format("Your progress cannot be saved: {0} (folder '{1}'); the game keeps trying", Reason(error),
                    folder));
    namespace Keys = Localization::TextKeys;
    UI::NoticeWindow::Show(Localization::Localizator::Get(Keys::StorageFailureTitle), Message(error),
                           Localization::Localizator::Format(Keys::StorageFailureDetail, {folder}),
                           Localization::Localizator::Get(Keys::StorageFailureOk));
}

} // namespace Game::App
