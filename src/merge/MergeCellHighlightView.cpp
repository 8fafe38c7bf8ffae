/*
 * Drives a marker that pulses while it is enabled and changes its colour and sprite with its
 * state. Awake builds one endless tween and leaves it paused; enabling and disabling the component
 * then restart and pause it, so Awake has to run first.
 */
#include "merge/MergeCellHighlightView.h"

#include "engine/render/QuadRenderer.h"
#include "engine/tween/TransformTweens.h"

#include <fmt/format.h>

namespace Game::Merge {

void Merge::MergeCellHighlightView::Awake() {
    meshRenderer = gameObject().GetComponentInChildren<Engine::QuadRenderer>(true);
    const Engine::Vector3 scale = transform().localScale();
    // Only x and z pulse; the height scale is kept. With the defaults the marker goes from 0.8 to
    // 1.0 in half a second and back in another half, one second for a full pulse.
    transform().SetLocalScale({minScale, scale.y, minScale});
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::DOScaleX(transform(), maxScale, 0.5f).SetEase(Engine::Ease::InOutSine));
    sequence.Join(Engine::DOScaleZ(transform(), maxScale, 0.5f).SetEase(Engine::Ease::InOutSine));
    sequence.SetLoops(-1, Engine::LoopType::Yoyo).SetLink(gameObject()).Pause();
}

void Merge::MergeCellHighlightView::OnEnable() {
    sequence.Restart();
}

void Merge::MergeCellHighlightView::OnDisable() {
    sequence.Pause();
}

MergeCellHighlightView& Merge::MergeCellHighlightView::Init(int x, int z, Engine::Vector3 position) {
    gameObject().SetName(fmt::format("{0}_{1}_{2}", "MergeCellHighlightView", x, z));
    transform().SetPosition({position.x, position.y + 0.2f, position.z});
    return *this;
}

MergeCellHighlightView& Merge::MergeCellHighlightView::SetActive(bool active) {
    gameObject().SetActive(active);
    return *this;
}

MergeCellHighlightView& Merge::MergeCellHighlightView::SetState(State newState) {
    state = newState;
    // A value outside the named states gets the disabled look.
    const Material& look = state == State::EnabledCell    ? enabledMaterial
                           : state == State::OccupiedCell ? occupiedMaterial
                           : state == State::SuitableCell ? suitableMaterial
                                                          : disabledMaterial;
    // Without a quad the state is still recorded, and only the look is missing.
    if (Engine::QuadRenderer* quad = meshRenderer.Get()) {
        quad->color = look.color;
        quad->sprite = look.sprite;
    }
    return *this;
}

} // namespace Game::Merge
