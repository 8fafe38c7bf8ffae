#pragma once

#include <functional>
#include <string>

namespace Game::App {

/// What the cheat controllers need from the debug console: tabs of labelled buttons and its drawing
/// order. The console registers its single instance here when it starts and removes it when it goes.
class ICheatsConsole {
public:
    using ButtonCallback = std::function<void()>;

    virtual ~ICheatsConsole() = default;

    /// Forgets every tab and button.
    virtual void ClearTabButtonsInfo() = 0;
    /// Appends a button to the tab named `tabName`, creating the tab after the others when it is new.
    virtual void AddButton(const std::string& tabName, const std::string& buttonName,
                           ButtonCallback buttonCallback) = 0;
    /// The drawing order of the console's canvas.
    virtual void SetSortingOrder(int sortingOrder) = 0;

    /// The registered console; nullptr, with a warning in the log, when none is registered.
    static ICheatsConsole* Instance();
    /// Registers `console` as the single instance; nullptr removes the registration.
    static void SetInstance(ICheatsConsole* console);
};

} // namespace Game::App
