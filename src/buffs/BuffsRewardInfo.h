#pragma once

#include <string>
#include <vector>

namespace Game::Buffs {

/// A weighted group of buff kinds that a wave's reward tile draws from.
class BuffsRewardInfo {
public:
    class Buff {
    public:
        Buff(std::string id, float weight) : id(std::move(id)), weight(weight) {}
        /// A buff kind name, exactly as written in the table.
        const std::string& Id() const { return id; }
        float Weight() const { return weight; }

    private:
        std::string id;
        float weight = 0;
    };

    BuffsRewardInfo(std::string id, std::vector<Buff> buffs) : id(std::move(id)), buffs(std::move(buffs)) {}

    const std::string& Id() const { return id; }
    const std::vector<Buff>& Buffs() const { return buffs; }

private:
    std::string id;
    std::vector<Buff> buffs;
};

} // namespace Game::Buffs
