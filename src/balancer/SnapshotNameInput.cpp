/*
 * Turns key presses into a short name, polled once per Update. Letters and digits are added up to
 * MaxLength, then Backspace is handled, and Return is checked last, so listeners of OnSubmit see
 * the keys of the same frame. The label is rewritten only when the value changed.
 */
#include "balancer/SnapshotNameInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Game::Balancer {

namespace {

using Engine::KeyCode;

bool ShiftHeld() {
    return Engine::Input::GetKey(KeyCode::LeftShift) || Engine::Input::GetKey(KeyCode::RightShift);
}

} // namespace

void SnapshotNameInput::SetText(const std::string& text) {
    value = text.substr(0, MaxLength);
    Refresh();
}

void SnapshotNameInput::Update() {
    bool changed = false;
    // Relies on the letter key codes being consecutive: C is 2 after A, so it gives 'c', or 'C'
    // with Shift.
    for (int key = static_cast<int>(KeyCode::A); key <= static_cast<int>(KeyCode::Z); ++key) {
        if (Engine::Input::GetKeyDown(static_cast<KeyCode>(key)) && value.size() < MaxLength) {
            value += static_cast<char>((ShiftHeld() ? 'A' : 'a') + (key - static_cast<int>(KeyCode::A)));
            changed = true;
        }
    }
    for (int key = static_cast<int>(KeyCode::Alpha0); key <= static_cast<int>(KeyCode::Alpha9); ++key) {
        if (Engine::Input::GetKeyDown(static_cast<KeyCode>(key)) && value.size() < MaxLength) {
            value += static_cast<char>('0' + (key - static_cast<int>(KeyCode::Alpha0)));
            changed = true;
        }
    }
    if (Engine::Input::GetKeyDown(KeyCode::Backspace) && !value.empty()) {
        value.pop_back();
        changed = true;
    }
    if (changed) {
        Refresh();
    }
    if (Engine::Input::GetKeyDown(KeyCode::Return)) {
        OnSubmit.Invoke();
    }
}

void SnapshotNameInput::Refresh() {
    if (Engine::UI::Text* shown = label.Get()) {
        // The bar is a cursor for display only and never enters the value.
        shown->text = value + "|";
    }
}

} // namespace Game::Balancer
