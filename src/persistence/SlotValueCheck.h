#pragma once

#include "persistence/Slot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace Game::Persistence {

/// The after-load check of one record's values: every value the game cannot use is replaced by the nearest
/// sound one, with a warning that names the record, the member and the value found, and the record is
/// marked for saving so the file gets the mended value. The rules of each record live next to the record
/// (ProgressSlotCheck, EconomySlotCheck, ...); this class carries what they share.
class SlotValueCheck {
public:
    explicit SlotValueCheck(Slot& slot) : slot(&slot) {}

    /// "ProgressSlot: CurrentWave 1000 is past the last wave (4); 4 is used", then the record is dirty.
    void Replace(std::string_view member, std::string_view found, std::string_view reason,
                 std::string_view replacement);

    /// "MergeSlot: Entities[2].Id Dragon is no unit kind; the entry is removed", then the record is dirty.
    /// The caller removes it.
    void Drop(std::string_view member, std::string_view found, std::string_view reason);

    /// Keeps `value` within [lowest, highest]; true when it had to be changed.
    template <class T>
    bool Clamp(std::string_view member, T& value, T lowest, T highest, std::string_view range) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value)) {
                const T mended = std::clamp(T{}, lowest, highest);
                Replace(member, "NaN", "is not a number", fmt::format("{0}", mended));
                value = mended;
                return true;
            }
        }
        if (value >= lowest && value <= highest) {
            return false;
        }
        const T mended = std::clamp(value, lowest, highest);
        Replace(member, fmt::format("{0}", value), fmt::format("is outside {0}", range),
                fmt::format("{0}", mended));
        value = mended;
        return true;
    }

    /// Clamps a reactive value the same way (through its setter: the record hears the change).
    template <class T, class Reactive>
    bool ClampValue(std::string_view member, Reactive& reactive, T lowest, T highest,
                    std::string_view range) {
        T value = reactive.Value();
        if (!Clamp(member, value, lowest, highest, range)) {
            return false;
        }
        reactive.SetValue(value);
        return true;
    }

    /// How many values were mended.
    int Mended() const { return mended; }
    const Slot& Record() const { return *slot; }

private:
    Slot* slot;
    int mended = 0;
};

} // namespace Game::Persistence
