/*
 * Stores how far the tutorial has got; the three mutators pair each change with SetDirty, which a
 * direct write to the public members does not do.
 */
#pragma once

#include "persistence/Slot.h"

#include <string_view>

namespace Game::Tutorial {

/// Progress through the tutorial scenarios.
class TutorialSlot final : public Persistence::SlotBase<TutorialSlot> {
public:
    static constexpr std::string_view TypeName = "TutorialSlot";

    bool IsTutorialCompleted = false;
    int TutorialStep = 0; ///< id of the next scenario to run
    bool isMerged = false;

    void IncTutorialStep() {
        ++TutorialStep;
        SetDirty();
    }
    void CompleteTutorial() {
        IsTutorialCompleted = true;
        SetDirty();
    }
    void SetMerged() {
        isMerged = true;
        SetDirty();
    }

    // The names given here are what a visitor knows the members by, and a member not listed is
    // invisible to it.
    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("IsTutorialCompleted", IsTutorialCompleted);
        visit("TutorialStep", TutorialStep);
        visit("isMerged", isMerged);
    }
};

} // namespace Game::Tutorial
