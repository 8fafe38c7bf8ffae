/*
 * Plays a short visual effect whenever the units controller announces a merge. Inject subscribes
 * to the merge event, and each event leads to PlayAt, which creates a ring and a burst under this
 * object and makes the new unit's model pop. The tweens are linked to the objects they animate,
 * and both effect objects are destroyed on a timer, so nothing has to be kept between merges. The
 * subscription is dropped on destruction or on a new injection.
 */
#include "merge/MergeBurstView.h"

#include "battle/BattleEntity.h"
#include "battle/effects/EntityGiantViewController.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "merge/MergeGridUnitsController.h"

namespace Game::Merge {

namespace {

/// Fades `color` out and grows `size` from `from` to `to` over `duration`, on the effect's own life.
template <class TRenderer>
void GrowAndFade(TRenderer& renderer, Engine::GameObject& effect, float from, float to, float duration) {
    // The size is set at once, so the first frame already shows the starting size rather than the
    // renderer's default.
    renderer.size = {from, from};
    // The tween callbacks hold a Ref and test it at each step, because the renderer may be
    // destroyed while a tween still exists.
    const Engine::Ref<TRenderer> target(renderer);
    Engine::Tween::To([target] { return target ? target->size.x : 0.0f; },
                      [target](const float& value) {
                          if (target) {
                              target->size = {value, value};
                          }
                      },
                      to, duration)
        .SetEase(Engine::Ease::OutCubic)
        .SetLink(effect);
    Engine::Tween::To([target] { return target ? target->color.a : 0.0f; },
                      [target](const float& value) {
                          if (target) {
                              target->color.a = value;
                          }
                      },
                      0.0f, duration)
        .SetEase(Engine::Ease::InQuad)
        .SetLink(effect);
}

} // namespace

MergeBurstView::~MergeBurstView() {
    StopListening();
}

void MergeBurstView::Inject(Engine::DI::Container& container) {
    // Leaves the former controller first, so that a second injection does not make each merge play
    // twice.
    StopListening();
    units = container.TryResolve<MergeGridUnitsController>();
    if (units != nullptr) {
        units->OnUnitsMergedEvent.AddListener(this, &MergeBurstView::OnUnitsMerged);
    }
}

void MergeBurstView::OnDestroy() {
    StopListening();
}

// Clearing the pointer makes repeated calls harmless; OnDestroy and the destructor may both come
// here.
void MergeBurstView::StopListening() {
    if (units != nullptr) {
        units->OnUnitsMergedEvent.RemoveListener(this, &MergeBurstView::OnUnitsMerged);
        units = nullptr;
    }
}

void MergeBurstView::OnUnitsMerged(Battle::BattleEntity* const& unit) {
    if (unit != nullptr) {
        PlayAt(*unit);
    }
}

void MergeBurstView::PlayAt(Battle::BattleEntity& unit) {
    const Engine::Vector3 at = unit.transform().position();

    // The ring lies on the ground, just over the cells.
    Engine::GameObject& ring = Engine::GameObject::Create("MergeRing", &transform());
    // The small lift keeps the ring from lying in the same plane as the ground.
    ring.transform().SetPosition(at + Engine::Vector3{0.0f, 0.02f, 0.0f});
    auto& ringQuad = ring.AddComponent<Engine::QuadRenderer>();
    ringQuad.sprite = ringSprite;
    ringQuad.color = color;
    ringQuad.sortingOrder = 2; // over the cells and their markers
    GrowAndFade(ringQuad, ring, ringStartSize, ringEndSize, duration);
    Engine::Destroy(ring, duration);

    // The burst stands over the unit's body, in front of it.
    Engine::GameObject& burst = Engine::GameObject::Create("MergeBurst", &transform());
    burst.transform().SetPosition(at);
    auto& burstSpriteRenderer = burst.AddComponent<Engine::SpriteRenderer>();
    burstSpriteRenderer.sprite = burstSprite;
    burstSpriteRenderer.color = color;
    burstSpriteRenderer.pivot = {0.5f, 0.3f};
    burstSpriteRenderer.sortOffset = -0.5f;
    // With the default values the burst grows from 0.96 to 2.4 in 0.4 seconds, and so has faded
    // out before it is destroyed at 0.5.
    GrowAndFade(burstSpriteRenderer, burst, burstSize * 0.4f, burstSize, duration * 0.8f);
    Engine::Destroy(burst, duration);

    if (Engine::Transform* model = unit.transform().Find(Battle::EntityGiantViewController::ModelChildName)) {
        const Engine::Vector3 scale = model->localScale();
        // The model's own scale is read before it is shrunk, since it is the value the tween
        // returns to. A model at scale 1 starts at 0.55 and is back at 1 after 0.3 seconds, with
        // OutBack overshooting slightly on the way. A unit without such a child just gets the ring
        // and the burst.
        model->SetLocalScale(scale * popStartScale);
        Engine::DOScale(*model, scale, duration * 0.6f)
            .SetEase(Engine::Ease::OutBack)
            .SetLink(model->gameObject());
    }
}

} // namespace Game::Merge
