#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "menu/MenuTabView.h"

#include <vector>

namespace Engine {
class Animator;
}
namespace Engine::UI {
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine::UI
namespace Game::Economy {
class ResourcesController;
struct UpgradeInfo;
} // namespace Game::Economy
namespace Game::UI {
class UiCounter;
}

namespace Game::Menu {

class MenuLevelView;
class MenuUpgradeView;

/// The menu tab of the global upgrades: a horizontal track of the upgrades in table order, grouped by
/// player level with a marker at the start of every group after the first. The upgrades before the first
/// one not bought count as bought, that one is the next to buy (the current row, with its buy panel),
/// and the rest stay locked. The tab also shows the progress through the current level group and the
/// stars held.
class MenuUpgradesView : public MenuTabView {
public:
    static constexpr const char* StarResource = "star";
    static constexpr const char* UpgradeState = "Upgrade";
    static constexpr float ScrollDuration = 1.0f;
    static constexpr float ScrollDelay = 0.1f;

    /// The template of one row (a MenuUpgradeView) and of a level marker (a MenuLevelView).
    Engine::Template rowTemplate;
    Engine::Template levelTemplate;
    /// The parent of the track's entries: the scroll area's content.
    Engine::Ref<Engine::UI::RectTransform> root;
    /// Bars filled from the left by the progress through the current level group.
    std::vector<Engine::Ref<Engine::UI::RectTransform>> levelBars;
    /// Labels of the current level group ("Level 2").
    std::vector<Engine::Ref<Engine::UI::Text>> levelLabels;
    /// Counters of the stars held.
    std::vector<Engine::Ref<UI::UiCounter>> coins;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    /// Plays "Upgrade" after a purchase; optional.
    Engine::Ref<Engine::Animator> viewAnimator;
    /// The badge shown while the next upgrade can be bought.
    Engine::Ref<Engine::GameObject> notificator;

    void Inject(Engine::DI::Container& container) override;

    void Init() override;
    void Refresh();
    /// After a purchase: plays "Upgrade" and refreshes the track.
    void RefreshAndAnim();
    /// Scrolls the track so that `item` stands in the middle of the screen (clamped to the track's ends):
    /// over one second, or at once, after a tenth of a second.
    void ScrollTo(const Engine::UI::RectTransform& item, bool instant);
    /// Forgets every purchase (a test button).
    void Reset();

    /// The horizontal scroll position that puts `item` in the middle of the screen.
    float ScrollPosition(const Engine::UI::RectTransform& item) const;

    MenuUpgradeView* Current() const { return current.Get(); }
    const std::vector<Engine::Ref<Engine::UI::RectTransform>>& Items() const { return items; }
    const std::vector<Engine::Ref<MenuUpgradeView>>& ItemsUpgrade() const { return itemsUpgrade; }
    const std::vector<Engine::Ref<MenuLevelView>>& ItemsLevel() const { return itemsLevel; }

protected:
    void OnEnable() override;

private:
    MenuLevelView* LevelView(int level);
    MenuUpgradeView* RowView(const Economy::UpgradeInfo& info);
    /// The entry of `views` that `matches`, else a new copy of `entry` at the end of the track.
    template <class View, class Matches>
    View* FindOrCreate(std::vector<Engine::Ref<View>>& views, const Matches& matches,
                       const Engine::Template& entry);
    void ShowLevelProgress(const std::vector<Economy::UpgradeInfo>& rows, int currentIndex);
    void CountStars();
    void FitTrack();
    void ScrollToCurrent(bool instant);

    Engine::DI::Container* container = nullptr;
    Economy::ResourcesController* resources = nullptr;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> items;
    std::vector<Engine::Ref<MenuUpgradeView>> itemsUpgrade;
    std::vector<Engine::Ref<MenuLevelView>> itemsLevel;
    Engine::Ref<MenuUpgradeView> current;
};

} // namespace Game::Menu
