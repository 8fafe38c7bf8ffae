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

/// What a preload reads: the recipes and how many were usable.
struct Preloaded {
    Engine::AudioClipLibrary library;
    int count = 0;
};

/// The preload not taken yet, and the folder it reads. Only the thread that runs the game touches it.
struct Preload {
    std::filesystem::path folder;
    Engine::BackgroundLoad<Preloaded> load;
};

Preload& PendingPreload() {
    static Preload pending;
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
    if (const auto loaded = Engine::Resources::Load<const ShippedSoundsLoaded>(LoadedMarker)) {
        return loaded->count;
    }
    const std::filesystem::path folder = Engine::ContentPath::Get("audio");
    Preload& pending = PendingPreload();
    Preloaded read;
    if (pending.load.pending() && pending.folder == folder) {
        read = pending.load.Take();
    } else {
        DropPreload();
        read.count = read.library.LoadFolder(folder);
    }
    const int count = read.count;
    read.library.RegisterResources();
    Engine::Resources::Register(LoadedMarker,
                                std::make_shared<const ShippedSoundsLoaded>(ShippedSoundsLoaded{count}));
    return count;
}

void GameSounds::PreloadShipped() {
    DropPreload();
    Preload& pending = PendingPreload();
    pending.folder = Engine::ContentPath::Get("audio");
    pending.load = Engine::BackgroundLoad<Preloaded>([folder = pending.folder] {
        Preloaded read;
        read.count = read.library.LoadFolder(folder);
        return read;
    });
}

void GameSounds::DropPreload() {
    PendingPreload().load.Drop();
}

} // namespace Game::Services
