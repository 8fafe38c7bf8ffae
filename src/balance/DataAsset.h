#pragma once

#include <string>

namespace Game::Balance {

/// A designer-edited record set that ships with the game and lives for the whole run: tables, lists of
/// names and pictures. The name identifies the asset in messages.
class DataAsset {
public:
    explicit DataAsset(std::string name) : name(std::move(name)) {}
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    const std::string& Name() const { return name; }

private:
    std::string name;
};

} // namespace Game::Balance
