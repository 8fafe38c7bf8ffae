#include "engine/di/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace Engine::DI {

namespace {

std::string Demangle(const char* mangled) {
    if (*mangled == '*') {
        ++mangled; // the compiler marks types of internal linkage this way
    }
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || name == nullptr) {
        return mangled;
    }
    std::string text = name.get();
    // The library's spelling of std::string is long enough to drown a message.
    const std::string_view longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (auto at = text.find(longString); at != std::string::npos; at = text.find(longString, at)) {
        text.replace(at, longString.size(), "std::string");
    }
    return text;
}

} // namespace

std::string DemangledName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string DemangledName(std::type_index type) {
    return Demangle(type.name());
}

} // namespace Engine::DI
