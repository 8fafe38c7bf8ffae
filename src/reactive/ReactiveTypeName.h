#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Game::Reactive {

namespace Detail {

inline std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace Detail

/// The name of a value type in log messages: the runtime names for the primitive types ("Boolean",
/// "Int32", "Single", "Double", "String", "DateTime", "TimeSpan"), a type's own `static constexpr TypeName`
/// when it has one, otherwise its C++ name.
template <class T>
std::string ReactiveTypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "Boolean";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "Int32";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "Int64";
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return "UInt32";
    } else if constexpr (std::is_same_v<T, float>) {
        return "Single";
    } else if constexpr (std::is_same_v<T, double>) {
        return "Double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<T, std::chrono::sys_seconds>) {
        return "DateTime";
    } else if constexpr (std::is_same_v<T, std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>) {
        return "TimeSpan";
    } else if constexpr (requires { T::TypeName; }) {
        return std::string(T::TypeName);
    } else {
        return Detail::DemangledName(typeid(T));
    }
}

} // namespace Game::Reactive
