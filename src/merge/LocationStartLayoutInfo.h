#pragma once

#include "balance/RemoteData.h"
#include "balance/TileShape.h"

#include <vector>

namespace Game::Merge {

/// The cells open from the start of each location, read by position: location number (empty to
/// continue the row above), then x, z pairs.
class LocationStartLayoutInfo : public Balance::RemoteData {
public:
    class LayoutInfo {
    public:
        explicit LayoutInfo(int location) : location(location) {}
        int Location() const { return location; }
        const std::vector<Balance::CellOffset>& Cells() const { return cells; }

    private:
        friend class LocationStartLayoutInfo;

        int location = 0;
        std::vector<Balance::CellOffset> cells;
    };

    explicit LocationStartLayoutInfo(std::string name = "LocationStartLayoutInfo")
        : RemoteData(std::move(name)) {}

    const std::vector<LayoutInfo>& Layouts() const { return layouts; }

    /// Whether (x, z) is open at the start of `location`; a location without a layout uses the last
    /// layout; an empty table opens nothing.
    bool IsCellAvailable(int location, int x, int z) const;

protected:
    using RemoteData::OnData;
    void OnData(const Balance::TextTable& table) override;

private:
    void ParseLine(const Balance::TextRow& row, std::size_t rowIndex);

    std::vector<LayoutInfo> layouts;
};

} // namespace Game::Merge
