/*
 * Presents the end of a battle, pays out the stars of the run and records a new best result.
 * Injection subscribes to the result event and hides the popup; the event then fills and shows it,
 * and the button asks the battle controller to leave. While showing, progress is read and the
 * stars are paid before the outcome is reported, because the report may change that progress.
 */
#include "location/battlescreen/BattleEndPopup.h"

#include "economy/EconomySlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/IBattleScreenController.h"
#include "location/waves/IFlyingResources.h"
#include "logging/Log.h"
#include "persistence/Storage.h"
#include "progress/GameController.h"
#include "progress/ProgressSlot.h"

#include <fmt/format.h>

namespace Game::Location::BattleScreen {

using Logging::Log;
using Logging::LogTag;

namespace {

// Like the two helpers below, skips a reference that leads to no object, so a popup lacking one of
// its parts still shows the rest.
void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* target = label.Get()) {
        target->text = text;
    }
}

void SetSprite(const Engine::Ref<Engine::UI::Image>& image, const std::string& sprite) {
    if (Engine::UI::Image* target = image.Get()) {
        target->sprite = sprite;
    }
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

} // namespace

BattleEndPopup::~BattleEndPopup() {
    StopListening();
}

void BattleEndPopup::Inject(Engine::DI::Container& container) {
    // Drops the listeners of an earlier injection first; otherwise a second one would handle each
    // result and click twice.
    StopListening();
    battle = &container.Resolve<IBattleScreenController>();
    storage = &container.Resolve<Persistence::Storage>();
    flyingResources = container.TryResolve<Waves::IFlyingResources>();
    progressSlot = storage->Get<Progress::ProgressSlot>();
    if (progressSlot == nullptr) {
        Log::TraceError(LogTag::UI, this, "ProgressSlot not found!");
    }
    subscriptions.Add(battle->OnShowBattleResultEvent(), {this, &BattleEndPopup::OnShowBattleResult});
    if (Engine::UI::Button* target = button.Get()) {
        target->onClick.AddListener(this, &BattleEndPopup::OnClick);
    }
    Hide();
}

void BattleEndPopup::Show(bool battleWin) {
    isBattleWin = battleWin;
    SetActive(winMarker, isBattleWin);
    SetSprite(topPanelImage, isBattleWin ? winTopSprite : defeatTopSprite);
    SetSprite(centerPanelImage, isBattleWin ? winCenterSprite : defeatCenterSprite);
    SetText(header, Localization::Localizator::Get(isBattleWin ? Localization::TextKeys::EndWinHeader
                                                               : Localization::TextKeys::EndDefeatHeader));
    SetText(wavesCount, fmt::format("{0}", GetWavesCount()));

    // Has to run before the outcome is reported: it also fills `comparedLocation` and
    // `comparedWave`, which are stored at the end.
    isNewRecord = IsNewRecord();
    if (Engine::UI::Text* label = wavesLabel.Get()) {
        label->color = isNewRecord ? recordColor : noRecordColor;
    }
    SetActive(bestRecordPanel, isNewRecord);

    // Comes before the report as well, since the amount is read from the progress slot's star
    // buffer.
    PayStars();
    DropInCenterPanel();
    gameObject().SetActive(true);

    // The location flow acts on the report at once and may reset the run's progress; the best place was
    // taken before, so it is stored as compared.
    if (isBattleWin) {
        battle->OnLevelDoneHandler();
    } else {
        battle->OnLevelDefeatHandler();
    }
    if (isNewRecord && progressSlot != nullptr) {
        progressSlot->SetMaxLocation(comparedLocation);
        progressSlot->SetMaxWave(comparedWave);
    }
}

void BattleEndPopup::Hide() {
    gameObject().SetActive(false);
}

// Passes on the outcome kept by the last Show().
void BattleEndPopup::OnClick() {
    battle->OnExitBattleHandler(isBattleWin);
}

// The wave in progress counts only when the battle was won: at a current wave of 4, a win gives 5
// and a defeat gives 4.
int BattleEndPopup::GetWavesCount() const {
    if (progressSlot == nullptr) {
        return 0;
    }
    const int currentWave = progressSlot->CurrentWave->Value();
    return isBattleWin ? currentWave + 1 : currentWave;
}

// Against a best of location 2 with 7 waves, (2, 8) and (3, 1) are records, while (2, 7), (1, 20)
// and (3, 0) are not. The compared values are kept in members, because Show() stores them after
// the progress may have been reset.
bool BattleEndPopup::IsNewRecord() {
    if (progressSlot == nullptr) {
        return false;
    }
    comparedLocation = progressSlot->CurrentLocation;
    comparedWave = GetWavesCount();
    if (comparedWave < 1) {
        return false; // a run that won nothing, even in a new location, has nothing to keep
    }
    const int maxLocation = progressSlot->MaxLocation->Value();
    // Compared as (location, waves): more waves of an earlier location never lower the best result.
    return maxLocation < comparedLocation ||
           (maxLocation == comparedLocation && progressSlot->MaxWave->Value() < comparedWave);
}

float BattleEndPopup::GetStarsCount() const {
    return progressSlot == nullptr ? 0.0f : progressSlot->StarsBuffer->Value();
}

void BattleEndPopup::OnDestroy() {
    StopListening();
}

void BattleEndPopup::OnShowBattleResult(const bool& battleWin) {
    Show(battleWin);
}

// Copies the buffer into `stars` before emptying it, as the label, the payment and the later
// flight all need the amount. If either slot is missing it returns early and the buffer keeps its
// stars. The battle's reward counter takes whole stars only: 12.7 adds 12.
void BattleEndPopup::PayStars() {
    stars = GetStarsCount();
    SetText(starsAmount, Engine::Text::FormatFloat(stars));
    auto* economy = storage == nullptr ? nullptr : storage->Get<Economy::EconomySlot>();
    if (economy == nullptr) {
        Log::TraceError(LogTag::Economy, this, "EconomySlot not found!");
        return;
    }
    if (progressSlot == nullptr) {
        return;
    }
    economy->TryAddResource(StarResource, stars);
    progressSlot->ResetStarBuffer();
    // The menu's star counter counts up by what this run paid.
    Progress::GameController::RewardsDuringThisBattle += static_cast<int>(stars);
    // The flight is delayed by the duration of the panel's drop. The tween is linked to this popup
    // because its callback uses a bare `this`.
    if (stars > 0.0f && flyingResources != nullptr) {
        Engine::Tween::DelayedCall(CenterPanelMoveDuration, [this] { ShowStarsFlying(); }).SetLink(*this);
    }
}

void BattleEndPopup::ShowStarsFlying() {
    const Engine::UI::Text* label = starsAmount.Get();
    const Engine::UI::RectTransform* rect = starsFlightStart.Get();
    // Without a start of its own, the flight begins at the star label; with neither there is no
    // flight.
    if (rect == nullptr && label != nullptr) {
        rect = label->gameObject().GetComponent<Engine::UI::RectTransform>();
    }
    if (rect == nullptr || flyingResources == nullptr) {
        return;
    }
    flyingResources->ShowFlyingResourceFromScreen(StarResource, stars, rect->ScreenRect().center());
}

void BattleEndPopup::DropInCenterPanel() {
    Engine::UI::RectTransform* panel = centerPanel.Get();
    if (panel == nullptr) {
        return;
    }
    Engine::Transform& moved = panel->transform();
    // An earlier drop must be stopped first, or it would go on pulling the panel while the new one
    // starts. Only the height changes; the other coordinates are kept.
    Engine::DOKill(moved);
    Engine::Vector3 start = moved.localPosition();
    start.y = CenterPanelRestHeight + CenterPanelDrop;
    moved.SetLocalPosition(start);
    Engine::DOLocalMoveY(moved, CenterPanelRestHeight, CenterPanelMoveDuration)
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true);
}

// Undoes both registrations made in Inject(). It runs from Inject(), OnDestroy() and the
// destructor, so it must tolerate being called repeatedly and finding the button gone.
void BattleEndPopup::StopListening() {
    subscriptions.Clear();
    if (Engine::UI::Button* target = button.Get()) {
        target->onClick.RemoveListener(this, &BattleEndPopup::OnClick);
    }
}

} // namespace Game::Location::BattleScreen
