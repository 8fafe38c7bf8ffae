/*
 * Shows floating texts by copying a hidden template label and animating the copy with a tween
 * sequence that destroys it at the end. The template itself is not changed by a show, so several
 * copies can be in flight at once; all they share is the counter that picks the next spread
 * offset.
 */
#include "location/battlescreen/HitPointsChangeIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "location/battlescreen/UIElementCopy.h"

namespace Game::Location::BattleScreen {

void HitPointsChangeIndicator::Awake() {
    if (Engine::UI::Text* label = hitPointsChangeIndicator.Get()) {
        label->gameObject().SetActive(false);
    }
}

void HitPointsChangeIndicator::ShowIndicator(const std::string& str, float duration) {
    const Engine::UI::Text* source = hitPointsChangeIndicator.Get();
    Engine::Transform* parent = source == nullptr ? nullptr : source->transform().parent();
    // The copy needs the template's parent for its place and its coordinate space, so without a
    // template or a parent nothing is shown.
    if (parent == nullptr) {
        return;
    }
    Engine::UI::Text& copy = UIElementCopy::CopyText(*source, *parent);
    Engine::Transform& moved = copy.transform();
    // Start and end are taken in the parent's space, so the number keeps going along with the bar.
    const Engine::Transform* start = hitPointsChangeIndicatorStart.Get();
    const Engine::Transform* end = hitPointsChangeIndicatorEnd.Get();
    Engine::Vector3 from =
        start != nullptr ? parent->InverseTransformPoint(start->position()) : moved.localPosition();
    // Without an end marker the text fades where it starts.
    Engine::Vector3 to = end != nullptr ? parent->InverseTransformPoint(end->position()) : from;
    if (!spreadOffsets.empty()) {
        // The counter is read before it goes up: with three offsets, successive texts use entries
        // 0, 1, 2, 0. Start and end are shifted alike, so the paths stay parallel.
        const Engine::Vector2 spread = spreadOffsets[shownCount++ % spreadOffsets.size()];
        from += Engine::Vector3{spread.x, spread.y, 0.0f};
        to += Engine::Vector3{spread.x, spread.y, 0.0f};
    }
    moved.SetLocalPosition(from);
    moved.SetRotation(source->transform().rotation());
    copy.text = str;

    Engine::GameObject& copyObject = copy.gameObject();
    Engine::Sequence sequence = Engine::Sequence::Create();
    // Join runs the fade-in alongside the move, while Append waits for both. With a duration of
    // 0.5 the move takes 0 to 0.5 s, the fade-in 0 to 0.25 s and the fade-out 0.5 to 0.75 s, after
    // which the copy is destroyed.
    sequence.Append(Engine::DOLocalMove(moved, to, duration).SetEase(Engine::Ease::OutQuad))
        .Join(Engine::UI::DOFade(copy, 1.0f, duration / 2.0f).SetEase(Engine::Ease::OutQuad))
        .Append(Engine::UI::DOFade(copy, 0.0f, duration / 2.0f).SetEase(Engine::Ease::InQuad))
        .AppendCallback([object = Engine::Ref<Engine::GameObject>(copyObject)] { Engine::Destroy(object); });
    sequence.SetLink(copyObject).SetUpdate(true);
}

} // namespace Game::Location::BattleScreen
