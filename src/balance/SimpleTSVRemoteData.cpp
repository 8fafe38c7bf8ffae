#include "balance/SimpleTSVRemoteData.h"

namespace Vantorix::Helpers::Utils {

std::string SimpleTSVRemoteData::DataURL() const {
    if (IsDevelopmentBuild() && !debugDataUrl.empty()) {
        return debugDataUrl;
    }
    return dataUrl;
}

} // namespace Vantorix::Helpers::Utils
