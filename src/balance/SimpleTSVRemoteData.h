#pragma once

#include "balance/RemoteData.h"

namespace Game::Balance {

/// A downloadable table with a second address for development builds (the base of translation tables).
class SimpleTSVRemoteData : public RemoteData {
public:
    using RemoteData::RemoteData;

    std::string debugDataUrl;

    /// `debugDataUrl` in a development build when it is set; `dataUrl` otherwise.
    std::string DataURL() const override;
};

} // namespace Game::Balance
