#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

/// An on/off control: a click while interactable flips `isOn` and raises `onValueChanged` with the new
/// value. The optional `graphic` (a check mark) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* value);

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic() const;

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

} // namespace Engine::UI
