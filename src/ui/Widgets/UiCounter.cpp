#include "ui/Widgets/UiCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void UiCounter::Count(float from, float to) {
    counting = false;
    Engine::UI::Text* text = label.Get();
    if (text == nullptr || !text->gameObject().activeInHierarchy() || !gameObject().activeInHierarchy()) {
        Show(to);
        return;
    }
    target = to;
    step = to - from;
    Show(from);
    // Equal ends have nothing to count: the label keeps showing the value.
    counting = step != 0.0f;
}

void UiCounter::Update() {
    if (!counting) {
        return;
    }
    const float next = value + step * Engine::Time::unscaledDeltaTime();
    // The count ends once it passes its end, whichever way it runs.
    if ((step > 0.0f && next > target) || (step < 0.0f && next < target)) {
        counting = false;
        Show(target);
        return;
    }
    Show(next);
}

void UiCounter::Show(float shown) {
    value = shown;
    if (Engine::UI::Text* text = label.Get()) {
        text->text = prefix + Engine::Text::FormatFixed(shown, 0);
    }
}

} // namespace Game::UI
