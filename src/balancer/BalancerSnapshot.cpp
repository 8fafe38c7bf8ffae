/*
 * Shows one entry of the snapshot list and passes presses on to the callbacks it was given. Init
 * sets the id, which drives everything else: the title, whether the trash button shows, what
 * Select compares and what the callbacks receive. An empty id stands for the current save.
 */
#include "balancer/BalancerSnapshot.h"

#include "balancer/BalancerTexts.h"
#include "balancer/SnapshotFolders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/ButtonClicks.h"

namespace Game::Balancer {

void BalancerSnapshot::Awake() {
    UI::ListenToClick(button, this, &BalancerSnapshot::OnClick, true);
    UI::ListenToClick(trashButton, this, &BalancerSnapshot::OnTrashClick, true);
}

// Must mirror Awake, so that no button keeps a listener to a destroyed entry.
void BalancerSnapshot::OnDestroy() {
    UI::ListenToClick(button, this, &BalancerSnapshot::OnClick, false);
    UI::ListenToClick(trashButton, this, &BalancerSnapshot::OnTrashClick, false);
}

void BalancerSnapshot::Init(const std::string& snapshotId, Callback click, Callback trashClick) {
    id = snapshotId;
    onClick = std::move(click);
    onTrashClick = std::move(trashClick);
    if (Engine::UI::Text* label = title.Get()) {
        // The folder prefix is hidden from the tester: "snap_test" reads "test". Callbacks still
        // get the full id.
        const std::string prefix = SnapshotFolders::Prefix;
        label->text = id.empty()                 ? std::string(BalancerTexts::CurrentSave)
                      : id.rfind(prefix, 0) == 0 ? id.substr(prefix.size())
                                                 : id;
    }
    if (Engine::GameObject* bin = trash.Get()) {
        bin->SetActive(!id.empty());
    }
}

void BalancerSnapshot::Select(const std::string& selectedId) {
    if (Engine::UI::Image* background = bg.Get()) {
        background->color = selectedId == id ? active : normal;
    }
}

// The background colour is the only record of the mark, so active and normal must differ.
bool BalancerSnapshot::IsMarked() const {
    const Engine::UI::Image* background = bg.Get();
    return background != nullptr && background->color == active;
}

void BalancerSnapshot::OnClick() {
    if (onClick) {
        onClick(id);
    }
}

// Refuses the empty id itself, so the current save is never offered for removal even if the hidden
// button is triggered.
void BalancerSnapshot::OnTrashClick() {
    if (!id.empty() && onTrashClick) {
        onTrashClick(id);
    }
}

} // namespace Game::Balancer
