#include "services/audio/GameSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Resources.h"
#include "engine/platform/BackgroundLoad.h"
#include "engine/platform/ContentPath.h"

#include <filesystem>
#include <optional>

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

/// The preload not taken yet. Only the thread that runs the game touches it.
Engine::FolderPreload<Preloaded>& PendingPreload() {
    static Engine::FolderPreload<Preloaded> pending;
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
    std::optional<Preloaded> read = PendingPreload().Take(folder);
    if (!read) {
        read.emplace();
        read->count = read->library.LoadFolder(folder);
    }
    const int count = read->count;
    read->library.RegisterResources();
    Engine::Resources::Register(LoadedMarker,
                                std::make_shared<const ShippedSoundsLoaded>(ShippedSoundsLoaded{count}));
    return count;
}

void GameSounds::PreloadShipped() {
    const std::filesystem::path folder = Engine::ContentPath::Get("audio");
    PendingPreload().Start(folder, [folder] {
        Preloaded read;
        read.count = read.library.LoadFolder(folder);
        return read;
    });
}

void GameSounds::DropPreload() {
    PendingPreload().Drop();
}

} // namespace Game::Services
