#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Balancer {

/// One entry of the snapshot list: the current save (empty id) or a snapshot folder; a press chooses it,
/// its trash button (snapshots only) removes it.
class BalancerSnapshot : public Engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::GameObject> trash;
    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Button> trashButton;
    Engine::Color normal{0.2f, 0.23f, 0.3f, 1.0f};
    Engine::Color active{0.3f, 0.55f, 0.35f, 1.0f};

    void Init(const std::string& snapshotId, Callback click, Callback trashClick);
    /// Marks the entry when `selectedId` is its id.
    void Select(const std::string& selectedId);
    void OnClick();
    void OnTrashClick();
    const std::string& Id() const { return id; }
    bool IsMarked() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string id;
    Callback onClick;
    Callback onTrashClick;
};

} // namespace Game::Balancer
