#pragma once

namespace Game::TestSuite {

class VantorixGameplayTestSuite;

/// Makes the overlay in code: the object "VantorixGameplayTestSuite", which survives scene loads, with
/// its canvas, the frame counter, the error marker and the popup (hidden), and registers the templates of
/// its tab buttons, buttons, pages and console lines in the current runtime.
class GameplayTestSuiteBuilder {
public:
    static constexpr const char* ObjectName = "VantorixGameplayTestSuite";
    static constexpr const char* TabButtonTemplate = "GameplayTestSuiteTabButton";
    static constexpr const char* ButtonTemplate = "GameplayTestSuiteButton";
    static constexpr const char* ButtonsContainerTemplate = "GameplayTestSuiteButtonsContainer";
    static constexpr const char* LogItemTemplate = "GameplayTestSuiteLogItemView";
    /// The canvas starts above every screen; the cheat controllers set their own order.
    static constexpr int DefaultSortingOrder = 30000;
    /// Console lines in view at a time.
    static constexpr int VisibleLogLines = 19;

    static VantorixGameplayTestSuite& Build();
    /// The registered suite, else a new one.
    static VantorixGameplayTestSuite& EnsureBuilt();
};

} // namespace Game::TestSuite
