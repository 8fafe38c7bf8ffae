/*
 * Chooses the download address anew at each call, from the build flag and both address fields.
 */
#include "balance/SimpleTSVRemoteData.h"

namespace Game::Balance {

std::string SimpleTSVRemoteData::DataURL() const {
    if (IsDevelopmentBuild() && !debugDataUrl.empty()) {
        return debugDataUrl;
    }
    return dataUrl;
}

} // namespace Game::Balance
