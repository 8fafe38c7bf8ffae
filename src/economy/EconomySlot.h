#pragma once

#include "persistence/Slot.h"
#include "reactive/ReactiveDictionary.h"
#include "reactive/ReactiveValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace Game::Economy {

/// The player's wallet: resource id to amount. An id that is absent counts as 0.
class EconomySlot final : public Persistence::SlotBase<EconomySlot> {
public:
    static constexpr std::string_view TypeName = "EconomySlot";
    static constexpr std::string_view LastingResource = "star";

    using Amount = Reactive::ReactiveValue<double>;
    using ResourceMap = Reactive::ReactiveDictionary<std::string, std::shared_ptr<Amount>>;

    ResourceMap& Resources() { return resources; }
    const ResourceMap& Resources() const { return resources; }

    double GetResource(const std::string& id) const;
    bool TryGetResource(const std::string& id, double& amount) const;
    /// Sets any amount (also below 0); adds the id when absent.
    void SetResource(const std::string& id, double amount);
    /// Adds a signed amount. Removing more than is held, or anything from an absent id, fails and
    /// changes nothing; adding to an absent id (also 0) adds it.
    bool TryAddResource(const std::string& id, double amount);
    /// True for amounts ≤ 0; otherwise when the id is present and holds at least `amount`.
    bool HasResource(const std::string& id, double amount) const;
    /// End of a location: every amount back to 0 but "star", which goes too with `isFullReset`. Ids stay.
    void ResetData(bool isFullReset);

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("Resources", resources);
    }

private:
    ResourceMap resources;
};

} // namespace Game::Economy
