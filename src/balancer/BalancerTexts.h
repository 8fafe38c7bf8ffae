#pragma once

namespace Game::Balancer {

/// Every text the balance and snapshot screen shows of its own, in one place.
struct BalancerTexts {
    static constexpr const char* Title = "Balance and save snapshots";
    static constexpr const char* Play = "PLAY";
    /// {0} tables arrived of {1}.
    static constexpr const char* PlayWhileLoading = "PLAY (balance loaded {0}/{1})";
    static constexpr const char* Restore = "RESTORE AND QUIT";
    static constexpr const char* ReloadBalance = "Reload balance";
    static constexpr const char* MakeSnapshot = "Make snapshot";
    static constexpr const char* CurrentSave = "Current save";
    static constexpr const char* DialogTitle = "Name of the snapshot";
    static constexpr const char* DialogHint = "Letters and digits; Backspace deletes, Return saves";
    static constexpr const char* Save = "Save";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Trash = "X";
};

} // namespace Game::Balancer
