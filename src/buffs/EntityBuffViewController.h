#pragma once

#include "buffs/BuffValueInfo.h"
#include "buffs/EntityBuffType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Game::Buffs {

/// The buffs one battle entity carries, in order of addition. The rows belong to the buff table; the
/// holder only points at them, and never loses one while its object lives.
class EntityBuffViewController : public Engine::Component {
public:
    /// The first held buff of that kind, or nullptr.
    const BuffValueInfo* TryGetBuff(EntityBuffType type) const;
    /// False, changing nothing, when a buff of the same kind is already held.
    bool AddBuff(const BuffValueInfo& buff);
    /// The picture marks of the held buffs, in list order, for the info bar.
    std::string GetBuffsString() const;

    bool HasBuffs() const { return !buffs.empty(); }
    const std::vector<const BuffValueInfo*>& Buffs() const { return buffs; }
    Engine::Event<>& OnBuffsChanged() { return onBuffsChanged; }

private:
    std::vector<const BuffValueInfo*> buffs;
    Engine::Event<> onBuffsChanged;
};

} // namespace Game::Buffs
