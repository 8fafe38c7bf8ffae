#include "services/audio/GameSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Resources.h"
#include "engine/platform/ContentPath.h"

namespace Game::Services {

namespace {

/// Marks a runtime whose resources hold the shipped sounds.
struct ShippedSoundsLoaded {
    int count = 0;
};

constexpr const char* LoadedMarker = "ShippedSounds";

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
    Engine::AudioClipLibrary library;
    const int count = library.LoadFolder(Engine::ContentPath::Get("audio"));
    library.RegisterResources();
    Engine::Resources::Register(LoadedMarker,
                                std::make_shared<const ShippedSoundsLoaded>(ShippedSoundsLoaded{count}));
    return count;
}

} // namespace Game::Services
