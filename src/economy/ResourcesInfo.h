#pragma once

#include "balance/DataAsset.h"
#include "balance/TextCase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Economy {

/// The picture and display template of one resource.
struct ResourceInfo {
    std::string id;
    std::string icon;         ///< the picture's name
    std::string viewTemplate; ///< name of the template that displays the resource
};

/// The resources' pictures and the floating label template, set by the designers.
class ResourcesInfo : public Balance::DataAsset {
public:
    explicit ResourcesInfo(std::string name = "ResourcesInfo") : DataAsset(std::move(name)) {}

    std::string resourceUI; ///< template of the small floating resource label
    std::vector<ResourceInfo> resources;

    const std::string& ResourceUI() const { return resourceUI; }
    const std::vector<ResourceInfo>& Resources() const { return resources; }

    /// The first entry whose id equals `id` ignoring letter case, or nullptr.
    const ResourceInfo* TryGetResourceInfo(std::string_view id) const {
        for (const ResourceInfo& info : resources) {
            if (Balance::TextCase::EqualsIgnoreCase(info.id, id)) {
                return &info;
            }
        }
        return nullptr;
    }

    bool TryGetIcon(std::string_view id, std::string& icon) const {
        const ResourceInfo* info = TryGetResourceInfo(id);
        icon = info != nullptr ? info->icon : std::string();
        return info != nullptr;
    }
};

} // namespace Game::Economy
