/*
 * Turns a payment into a short label animation on the screen layer. A world position is first
 * projected through the camera, then both routes meet in ShowFromScreen, which copies the label
 * template, places and fills the copy and hands it to Fly. Fly builds one tween sequence that ends
 * by destroying the label, so a returned pointer is valid only while the flight lasts. Inject has
 * to run first: with a missing camera, template source or layer, a warning is logged and null is
 * returned.
 */
#include "location/resources/FlyingResourcesController.h"

#include "camera/CameraMoveController.h"
#include "economy/ResourcesInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "location/resources/ResourceUI.h"
#include "logging/Log.h"

namespace Game::Location::Resources {

using Logging::Log;
using Logging::LogTag;

void FlyingResourcesController::Inject(Engine::DI::Container& scope) {
    container = &scope;
    resourcesInfo = scope.TryResolve<Economy::ResourcesInfo>();
    cameraMove = scope.TryResolve<Camera::CameraMoveController>();
}

ResourceUI* FlyingResourcesController::Show(const std::string& resource, double amount,
                                            const Engine::Transform& from) {
    return Show(resource, amount, from.position());
}

ResourceUI* FlyingResourcesController::Show(const std::string& resource, double amount,
                                            Engine::Vector3 worldFrom) {
    const Engine::Camera* camera = cameraMove == nullptr ? nullptr : cameraMove->Camera();
    if (camera == nullptr) {
        Log::TraceWarning(LogTag::Economy, this, "No camera to show the flying resources.");
        return nullptr;
    }
    // Only x and y go on from here; the depth of the projected point is dropped, and labels start
    // at z = 0.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(worldFrom);
    return ShowFromScreen(resource, amount, {screen.x, screen.y});
}

ResourceUI* FlyingResourcesController::ShowFromScreen(const std::string& resource, double amount,
                                                      Engine::Vector2 screenFrom) {
    Engine::Transform* parent = resourcesParent.Get();
    if (container == nullptr || resourcesInfo == nullptr || parent == nullptr) {
        Log::TraceWarning(LogTag::Economy, this, "ResourcesInfo or the flying layer is missing.");
        return nullptr;
    }
    // The rise is given in the layer's units; under a screen canvas they are scaled to pixels.
    const Engine::Vector3 rise = deltaUp * parent->lossyScale().y;
    const Engine::Vector3 start{screenFrom.x, screenFrom.y, 0.0f};
    // A coin flies on only when the counter's transform exists; otherwise it is treated like any
    // other resource, and its end is simply the top of the rise. With a layer scale of 0.5 and the
    // default rise of 200, a label starting at y = 400 tops out at y = 500.
    const bool isCoin = resource == CoinResource;
    const Engine::Transform* panel = coinsPanel.Get();
    const Engine::Vector3 end = isCoin && panel != nullptr ? panel->position() : start + rise;

    Engine::GameObject* copy = container->Instantiate(resourcesInfo->ResourceUI(), parent);
    ResourceUI* label = copy == nullptr ? nullptr : copy->GetComponent<ResourceUI>();
    if (label == nullptr) {
        Log::TraceError(LogTag::Economy, this, "The flying resource template has no ResourceUI.");
        // A copy without the component is destroyed here, or it would stay in the layer with no
        // flight to remove it.
        if (copy != nullptr) {
            Engine::Destroy(copy);
        }
        return nullptr;
    }
    // The position is set before the flight starts, because the move tween begins wherever the
    // label stands.
    label->transform().SetPosition(start);
    label->Init(resource, amount);
    Fly(*label, isCoin && panel != nullptr, start + rise, end);
    return label;
}

void FlyingResourcesController::Fly(ResourceUI& label, bool isCoin, Engine::Vector3 top,
                                    Engine::Vector3 end) {
    Engine::Transform& moved = label.transform();
    Engine::DOKill(moved);
    // Starting from zero scale lets the joined scale tween grow the label while it rises.
    moved.SetLocalScale(Engine::Vector3::Zero());

    Engine::Sequence flight = Engine::Sequence::Create();
    // With coinTime at 0.5 the rise takes 0.5 s and the growth 0.375 s beside it. A coin then
    // waits 0.5 s and flies for 0.5 s, 1.5 s in all; another resource shrinks for 0.25 s, 0.75 s
    // in all.
    flight.Append(Engine::DOMove(moved, top, coinTime).SetEase(Engine::Ease::InOutQuad));
    flight.Join(Engine::DOScale(moved, 1.0f, 0.75f * coinTime));
    if (isCoin) {
        flight.AppendInterval(CoinDelay);
        flight.Append(Engine::DOMove(moved, end, coinTime).SetEase(Engine::Ease::InBack));
    } else {
        flight.Append(Engine::DOScale(moved, 0.0f, 0.5f * coinTime).SetEase(Engine::Ease::InBack));
    }
    Engine::Ref<Engine::GameObject> object(label.gameObject());
    // The callback captures references and a flag but not the controller, and checks both
    // references for null before using them.
    flight.AppendCallback([panel = coinsPanel, isCoin, object] {
        if (isCoin) {
            PulseCoinsPanel(panel.Get());
        }
        if (Engine::GameObject* done = object.Get()) {
            Engine::Destroy(done);
        }
    });
    // The link ends the sequence together with the label's object, so no tween keeps moving a
    // destroyed transform.
    flight.SetUpdate(true).SetLink(label.gameObject());
}

void FlyingResourcesController::PulseCoinsPanel(Engine::Transform* panel) {
    if (panel == nullptr) {
        return;
    }
    // Coins can arrive close together; the earlier pulse is stopped so that two tweens don't drive
    // the same scale.
    Engine::DOKill(*panel);
    panel->SetLocalScale(Engine::Vector3::One() * PanelPulseScale);
    Engine::DOScale(*panel, 1.0f, PanelPulseDuration).SetUpdate(true).SetLink(panel->gameObject());
}

} // namespace Game::Location::Resources
