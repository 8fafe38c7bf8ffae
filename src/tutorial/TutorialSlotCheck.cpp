/*
 * Clamps the tutorial step to 0 or more, so a step of -3 becomes 0, and hands back the check's
 * tally.
 */
#include "tutorial/TutorialSlotCheck.h"

#include "persistence/SlotValueCheck.h"
#include "tutorial/TutorialSlot.h"

#include <limits>

namespace Game::Tutorial {

int TutorialSlotCheck::Run(TutorialSlot& tutorial) {
    Persistence::SlotValueCheck check(tutorial);
    check.Clamp("TutorialStep", tutorial.TutorialStep, 0, std::numeric_limits<int>::max(),
                "the steps from 0");
    return check.Mended();
}

} // namespace Game::Tutorial
