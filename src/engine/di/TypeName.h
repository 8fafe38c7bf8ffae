#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine::DI {

/// Readable C++ name of a type ("Game::Merge::Controller::MergeGridUnitsController"), for messages.
std::string DemangledName(const std::type_info& type);
std::string DemangledName(std::type_index type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

} // namespace Engine::DI
