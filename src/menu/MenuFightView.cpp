/*
 * Fills the fight tab from two sources: the saved progress gives the location number, the balance
 * tables its name and picture. Init stops at the first source that is missing, and what it filled
 * before that stays.
 */
#include "menu/MenuFightView.h"

#include "balance/BalanceContainer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "logging/Log.h"
#include "persistence/Storage.h"
#include "progress/LocationsInfo.h"
#include "progress/ProgressSlot.h"

namespace Game::Menu {

void MenuFightView::Init() {
    const auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    if (progress == nullptr) {
        Logging::Log::TraceError(Logging::LogTag::Common, this, "ProgressSlot not found!");
        return;
    }
    const int location = progress->CurrentLocation;
    // Each label or image reference may be empty; that widget is then skipped and the others are
    // still filled.
    if (auto* label = locationIndexLabel.Get()) {
        label->text = Localization::Localizator::Format(Localization::TextKeys::MenuLocation, {location});
    }
    // The number label is already set, so a location without a table entry still shows its number.
    const auto* locations =
        balanceContainer == nullptr ? nullptr : balanceContainer->Get<Progress::LocationsInfo>();
    Progress::LocationInfo info;
    if (locations == nullptr || !locations->TryGetLocationInfo(location, info)) {
        return; // the name and the picture stay as they were
    }
    if (auto* label = locationNameLabel.Get()) {
        label->text = Localization::Localizator::Get(info.name); // the table names the key
    }
    if (auto* image = locationImage.Get()) {
        image->sprite = info.icon;
    }
}

} // namespace Game::Menu
