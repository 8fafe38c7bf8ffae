#pragma once

#include <functional>
#include <string>

namespace Game::TestSuite {

/// What the cheat controllers need from the debug console: tabs of labelled buttons and its drawing
/// order. The console registers its single instance here when it starts and removes it when it goes, so
/// controllers (and their tests, with a fake) reach it without knowing its views.
class ICheatsConsole {
public:
    using ButtonCallback = std::function<void()>;

    virtual ~ICheatsConsole() = default;

    /// Forgets every tab and button.
    virtual void ClearTabButtonsInfo() = 0;
    /// Appends a button to the tab named `tabName`, creating the tab after the others when it is new.
    virtual void AddButton(const std::string& tabName, const std::string& buttonName,
                           ButtonCallback buttonCallback) = 0;
    /// Shows the tabs and buttons now registered (the views made earlier are made again).
    virtual void UpdateButtons() = 0;
    /// The drawing order of the console's canvas.
    virtual void SetSortingOrder(int sortingOrder) = 0;

    /// The registered console; nullptr, with a warning in the log, when none is registered.
    static ICheatsConsole* Instance();
    /// The registered console or nullptr, without a word in the log.
    static ICheatsConsole* Registered();
    /// Registers `console` as the single instance; nullptr removes the registration.
    static void SetInstance(ICheatsConsole* console);
    /// Removes the registration only when `console` is the one registered.
    static void ClearInstance(const ICheatsConsole* console);
};

} // namespace Game::TestSuite
