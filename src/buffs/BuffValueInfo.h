#pragma once

#include "buffs/EntityBuffType.h"

#include <array>
#include <optional>
#include <string>

namespace Game::Buffs {

/// One buff row: the kind, the description shown on the reward card and four numbers whose meaning
/// depends on the kind.
class BuffValueInfo {
public:
    BuffValueInfo() = default;
    BuffValueInfo(EntityBuffType type, std::optional<std::string> desc, float value1, float value2,
                  float value3, float value4)
        : type(type), desc(std::move(desc)), values{value1, value2, value3, value4} {}

    EntityBuffType Type() const { return type; }
    /// Nothing when the table has no "Desc" column (shown as no text).
    const std::optional<std::string>& Desc() const { return desc; }
    std::string DescText() const { return desc.value_or(std::string()); }

    float Value1() const { return values[0]; }
    float Value2() const { return values[1]; }
    float Value3() const { return values[2]; }
    float Value4() const { return values[3]; }
    void SetValue1(float value) { values[0] = value; }
    void SetValue2(float value) { values[1] = value; }
    void SetValue3(float value) { values[2] = value; }
    void SetValue4(float value) { values[3] = value; }

private:
    EntityBuffType type = EntityBuffType::None;
    std::optional<std::string> desc = std::string();
    std::array<float, 4> values{};
};

} // namespace Game::Buffs
