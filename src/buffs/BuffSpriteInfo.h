#pragma once

#include "buffs/EntityBuffType.h"

#include <string>

namespace Game::Buffs {

/// The pictures of one buff kind: the full-colour one of the reward card and the single-colour mark on a
/// board cell (picture names).
class BuffSpriteInfo {
public:
    BuffSpriteInfo(EntityBuffType type, std::string sprite, std::string monochromeSprite)
        : type(type), sprite(std::move(sprite)), monochromeSprite(std::move(monochromeSprite)) {}

    EntityBuffType Type() const { return type; }
    const std::string& Sprite() const { return sprite; }
    const std::string& MonochromeSprite() const { return monochromeSprite; }

private:
    EntityBuffType type = EntityBuffType::None;
    std::string sprite;
    std::string monochromeSprite;
};

} // namespace Game::Buffs
