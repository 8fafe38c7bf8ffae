#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace Game::Persistence {

/// The readable class name of an exception ("std::runtime_error"), for log lines that name it.
inline std::string ExceptionClassName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(mangled);
}

} // namespace Game::Persistence
