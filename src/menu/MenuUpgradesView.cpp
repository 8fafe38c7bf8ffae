/*
 * Builds and updates the scrolling track of upgrades from the balance table and the saved
 * purchases. Refresh drives everything: it walks the table in order, finds or creates a view for
 * each row and level marker, initialises them, and then updates progress, star counters, track
 * width, scroll position and badge. A purchase in a row calls back into RefreshAndAnim, which runs
 * the same pass again over the existing views. The items list holds rows and markers together in
 * track order, and both the width and the scroll position are computed from it.
 */
#include "menu/MenuUpgradesView.h"

#include "balance/BalanceContainer.h"
#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/ResourcesController.h"
#include "economy/Upgrades.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/animation/Animator.h"
#include "engine/core/math/Quaternion.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "logging/Log.h"
#include "menu/MenuLevelView.h"
#include "menu/MenuUpgradeView.h"
#include "persistence/Storage.h"
#include "progress/GameController.h"
#include "ui/Widgets/UiCounter.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Menu {

using Economy::UpgradeInfo;
using Logging::Log;
using Logging::LogTag;

// The container is kept as a plain pointer because FindOrCreate instantiates entries through it
// later, so it has to outlive this use. The resources may be null; CountStars then shows 0.
void MenuUpgradesView::Inject(Engine::DI::Container& scope) {
    MenuTabView::Inject(scope);
    container = &scope;
    resources = scope.TryResolve<Economy::ResourcesController>();
}

void MenuUpgradesView::Init() {
    // Refresh already starts an animated scroll. The instant one that follows replaces it, so the
    // tab opens at the current row without sliding there.
    Refresh();
    ScrollToCurrent(true);
}

void MenuUpgradesView::OnEnable() {
    // Does nothing until a Refresh has chosen a current row.
    ScrollToCurrent(false);
}

void MenuUpgradesView::Refresh() {
    auto* upgradesSlot = storage == nullptr ? nullptr : storage->Get<Economy::GlobalUpgradesSlot>();
    const auto* table = balanceContainer == nullptr ? nullptr : balanceContainer->Get<Economy::Upgrades>();
    // Cleared before the early return, so a failed refresh leaves no outdated current row behind.
    current = Engine::Ref<MenuUpgradeView>();
    if (upgradesSlot == nullptr || table == nullptr) {
        Log::TraceError(LogTag::UI, this, "GlobalUpgradesSlot or Upgrades not found.");
        return;
    }

    const std::vector<UpgradeInfo>& rows = table->All();
    int currentIndex = -1;
    // Starting at 1 means a table that begins with level 1 gets no marker before its first row:
    // levels 1, 1, 2, 2 produce a single marker, before the third row.
    int previousLevel = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const UpgradeInfo& row = rows[i];
        // Both flags are computed before currentIndex changes below, so the current row itself
        // still counts as reached. With only the first of three rows bought, the rows come out as
        // bought, current and locked.
        const bool isCurrent = currentIndex < 0 && !upgradesSlot->IsBought(row.Id);
        // Rows before the first one not bought count as bought, rows after it as locked.
        const bool levelReached = currentIndex < 0;
        if (row.RequiredPlayerLevel != previousLevel) {
            // The marker is requested before the row of the same level. New entries are appended
            // to the track, so this order places the marker in front of its group.
            if (MenuLevelView* marker = LevelView(row.RequiredPlayerLevel)) {
                marker->Init(row.RequiredPlayerLevel, levelReached);
            }
        }
        previousLevel = row.RequiredPlayerLevel;
        MenuUpgradeView* view = RowView(row);
        if (view == nullptr) {
            continue;
        }
        // The callback captures this tab, so the tab has to live as long as its rows can be
        // clicked.
        view->Init(resources, upgradesSlot, row, isCurrent, levelReached, [this] { RefreshAndAnim(); });
        if (isCurrent) {
            currentIndex = static_cast<int>(i);
            current = Engine::Ref<MenuUpgradeView>(*view);
        }
    }

    ShowLevelProgress(rows, currentIndex);
    CountStars();
    // With everything bought there is no next row, so the last entry of the track becomes current
    // and the scroll goes to the end. An entry without a MenuUpgradeView leaves it empty.
    if (!current && !items.empty()) {
        if (auto* last =
                items.back() ? items.back()->gameObject().GetComponent<MenuUpgradeView>() : nullptr) {
            current = Engine::Ref<MenuUpgradeView>(*last);
        }
    }
    FitTrack();
    ScrollToCurrent(false);
    // CanBuy reads the button state that each row's Init has set, so the badge has to come after
    // the loop.
    if (Engine::GameObject* badge = notificator.Get()) {
        MenuUpgradeView* next = current.Get();
        badge->SetActive(next != nullptr && next->CanBuy());
    }
}

void MenuUpgradesView::RefreshAndAnim() {
    if (Engine::Animator* animator = viewAnimator.Get()) {
        animator->Play(UpgradeState);
    }
    Refresh();
}

void MenuUpgradesView::Reset() {
    if (auto* upgradesSlot = storage == nullptr ? nullptr : storage->Get<Economy::GlobalUpgradesSlot>()) {
        upgradesSlot->Reset();
    }
    Refresh();
}

// Entries are taken to lie side by side without gaps. Four entries 300 wide at scale 1 on a screen
// 800 wide hide 400. The third has its middle at 750, giving (750 - 400) / 400 = 0.875; the first
// gives a negative value, clamped to 0. An item that is not in the list ends up at 1.
float MenuUpgradesView::ScrollPosition(const Engine::UI::RectTransform& item) const {
    float total = 0.0f;
    float before = 0.0f;
    bool found = false;
    for (const Engine::Ref<Engine::UI::RectTransform>& entry : items) {
        const Engine::UI::RectTransform* rect = entry.Get();
        if (rect == nullptr) {
            continue;
        }
        const float width = rect->size().x;
        if (rect == &item) {
            before += width * 0.5f;
            found = true;
        } else if (!found) {
            before += width;
        }
        total += width;
    }
    const float scale = item.transform().lossyScale().x;
    const auto screen = static_cast<float>(Engine::Screen::width());
    const float hidden = total * scale - screen;
    if (hidden <= 0.0f) {
        return 0.0f; // the whole track fits on the screen
    }
    return std::clamp((before * scale - screen * 0.5f) / hidden, 0.0f, 1.0f);
}

void MenuUpgradesView::ScrollTo(const Engine::UI::RectTransform& item, bool instant) {
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr) {
        return;
    }
    // A scroll still running would compete with the new one for the same position.
    Engine::Tween::Kill(scroll);
    Engine::UI::DOHorizontalNormalizedPos(*scroll, ScrollPosition(item), instant ? 0.0f : ScrollDuration)
        .SetDelay(ScrollDelay)
        .SetUpdate(true);
}

void MenuUpgradesView::ScrollToCurrent(bool instant) {
    const MenuUpgradeView* view = current.Get();
    const auto* rect =
        view == nullptr ? nullptr : view->gameObject().GetComponent<Engine::UI::RectTransform>();
    if (rect != nullptr) {
        ScrollTo(*rect, instant);
    }
}

template <class View, class Matches>
View* MenuUpgradesView::FindOrCreate(std::vector<Engine::Ref<View>>& views, const Matches& matches,
                                     const Engine::Template& entry) {
    // Views that no longer exist are skipped, and a match is returned as it is, so repeated
    // refreshes do not duplicate entries.
    for (const Engine::Ref<View>& view : views) {
        if (view && matches(*view)) {
            return view.Get();
        }
    }
    Engine::UI::RectTransform* parent = root.Get();
    if (container == nullptr || parent == nullptr || !entry.build) {
        return nullptr;
    }
    Engine::GameObject* copy = container->Instantiate(entry, Engine::Vector3{},
                                                      Engine::Quaternion::Identity(), &parent->transform());
    auto* rect = copy == nullptr ? nullptr : copy->GetComponent<Engine::UI::RectTransform>();
    View* view = copy == nullptr ? nullptr : copy->GetComponent<View>();
    if (rect == nullptr || view == nullptr) {
        Log::TraceError(LogTag::UI, this,
                        fmt::format("The track template '{0}' needs a rectangle and its view.", entry.name));
        // A copy lacking either component is destroyed before it is listed, so both lists hold
        // only complete entries.
        if (copy != nullptr) {
            Engine::Destroy(copy);
        }
        return nullptr;
    }
    items.emplace_back(*rect);
    views.emplace_back(*view);
    return view;
}

MenuLevelView* MenuUpgradesView::LevelView(int level) {
    return FindOrCreate(
        itemsLevel, [level](const MenuLevelView& marker) { return marker.Level() == level; }, levelTemplate);
}

// Ids have to be unique in the table, because two rows with the same id would share one view. A
// new row carries its id only after Init, which Refresh calls right away.
MenuUpgradeView* MenuUpgradesView::RowView(const UpgradeInfo& info) {
    return FindOrCreate(
        itemsUpgrade, [&info](const MenuUpgradeView& row) { return row.UpgradeInfo().Id == info.Id; },
        rowTemplate);
}

void MenuUpgradesView::ShowLevelProgress(const std::vector<UpgradeInfo>& rows, int currentIndex) {
    if (rows.empty()) {
        return;
    }
    // Once everything is bought, the last group is shown, and it is full.
    const int groupLevel =
        currentIndex >= 0 ? rows[currentIndex].RequiredPlayerLevel : rows.back().RequiredPlayerLevel;
    int count = 0;
    int bought = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].RequiredPlayerLevel != groupLevel) {
            continue;
        }
        ++count;
        // Bought is judged by position, as in Refresh. For levels 1, 1, 2, 2, 2 and current index
        // 3, the level 2 group has 3 rows with 1 before the current one, so the bars fill to a
        // third.
        if (currentIndex < 0 || static_cast<int>(i) < currentIndex) {
            ++bought;
        }
    }
    const float fill = count == 0 ? 1.0f : static_cast<float>(bought) / static_cast<float>(count);
    for (const Engine::Ref<Engine::UI::RectTransform>& bar : levelBars) {
        if (Engine::UI::RectTransform* rect = bar.Get()) {
            rect->SetAnchorMax({fill, rect->anchorMax().y});
        }
    }
    const std::string text = Localization::Localizator::Format(Localization::TextKeys::Level, {groupLevel});
    for (const Engine::Ref<Engine::UI::Text>& label : levelLabels) {
        if (Engine::UI::Text* target = label.Get()) {
            target->text = text;
        }
    }
}

void MenuUpgradesView::CountStars() {
    const double held = resources == nullptr ? 0.0 : resources->GetResource(StarResource);
    const auto to = static_cast<float>(held);
    // Counts up from the amount held before the battle's rewards: 50 stars with 12 just earned run
    // from 38 to 50. The reset below makes later refreshes start and end at the same number.
    const float from = to - static_cast<float>(Progress::GameController::RewardsDuringThisBattle);
    for (const Engine::Ref<UI::UiCounter>& counter : coins) {
        if (UI::UiCounter* target = counter.Get()) {
            target->Count(from, to);
        }
    }
    Progress::GameController::RewardsDuringThisBattle = 0;
}

// Sums the same widths as ScrollPosition; spacing added to the track would have to enter both.
void MenuUpgradesView::FitTrack() {
    Engine::UI::RectTransform* track = root.Get();
    if (track == nullptr) {
        return;
    }
    float width = 0.0f;
    for (const Engine::Ref<Engine::UI::RectTransform>& entry : items) {
        if (const Engine::UI::RectTransform* rect = entry.Get()) {
            width += rect->size().x;
        }
    }
    track->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, width);
}

} // namespace Game::Menu
