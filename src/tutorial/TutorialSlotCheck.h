#pragma once

namespace Game::Tutorial {

class TutorialSlot;

/// The after-load check of the tutorial record: the step of the next scenario is not negative. Returns how
/// many values were mended (each with a warning naming the member).
class TutorialSlotCheck {
public:
    static int Run(TutorialSlot& tutorial);
};

} // namespace Game::Tutorial
