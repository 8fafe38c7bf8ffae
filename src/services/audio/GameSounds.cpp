/*
 * Loads the folder of sound recipes once per runtime and hands out clips by name. PreloadShipped
 * may read the folder ahead; LoadShipped takes that result, registers the clips as resources and
 * then a marker with their count, and Get looks clips up among those resources. The pending
 * preload is a function-local static shared by the start, take and drop calls, so it belongs to
 * the process and not to one runtime.
 */
#include "services/audio/GameSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Resources.h"
#include "engine/platform/BackgroundLoad.h"
#include "engine/platform/ContentPath.h"

#include <filesystem>

namespace Game::Services {

namespace {

/// Marks a runtime whose resources hold the shipped sounds.
struct ShippedSoundsLoaded {
    int count = 0;
};

constexpr const char* LoadedMarker = "ShippedSounds";

/// The recipes of one folder and how many were usable.
struct Recipes {
    Engine::AudioClipLibrary library;
    int count = 0;
};

Recipes ReadRecipes(const std::filesystem::path& folder) {
    Recipes read;
    read.count = read.library.LoadFolder(folder);
    return read;
}

/// The recipes read ahead and not taken yet. Only the thread that runs the game touches it.
Engine::FolderPreload<Recipes>& PendingPreload() {
    static Engine::FolderPreload<Recipes> pending(&ReadRecipes);
    return pending;
}

} // namespace

std::vector<std::string_view> GameSounds::Names() {
    return {ButtonClick, Merge,        Spawn,         BattleStart, BattleWin,     BattleDefeat,
            AttackSlash, AttackBite,   AttackHeavy,   AttackBow,   AttackCast,    ArrowHit,
            MagicHit,    LightningArc, SpellExplode,  SpellHeal,   SpellBackstab, SpellVampirism,
            SpellDodge,  MenuMusic,    LocationMusic, Ambience};
}

std::shared_ptr<const Engine::AudioClip> GameSounds::Get(std::string_view name) {
    return Engine::Resources::Load<const Engine::AudioClip>(name);
}

int GameSounds::LoadShipped() {
    // The marker lives among the runtime's resources, so a repeated call returns the stored count
    // without reading the folder or taking a pending preload.
    if (const auto loaded = Engine::Resources::Load<const ShippedSoundsLoaded>(LoadedMarker)) {
        return loaded->count;
    }
    Recipes read = PendingPreload().Take(Engine::ContentPath::Get("audio"));
    const int count = read.count;
    read.library.RegisterResources();
    // Registered after the clips, so finding the marker means their registration has already run.
    Engine::Resources::Register(LoadedMarker,
                                std::make_shared<const ShippedSoundsLoaded>(ShippedSoundsLoaded{count}));
    return count;
}

void GameSounds::PreloadShipped() {
    PendingPreload().Start(Engine::ContentPath::Get("audio"));
}

void GameSounds::DropPreload() {
    PendingPreload().Drop();
}

} // namespace Game::Services
