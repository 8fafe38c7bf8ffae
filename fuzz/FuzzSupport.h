#pragma once

#include "engine/platform/PlatformLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// Shared by the fuzz targets. Each target defines LLVMFuzzerTestOneInput; built with libFuzzer it is
// fuzzed, built without (every other build) fuzz_replay runs it once on every file of its seeds.

namespace Fuzz {

/// The platform log writes nothing to the terminal: a fuzzer runs millions of inputs.
inline void Quiet() {
    static const bool muted = [] {
        Engine::PlatformLog::SetEcho(false);
        return true;
    }();
    (void)muted;
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The shipped content the targets read their tables and settings from.
inline std::filesystem::path ContentRoot() {
    return TW_SOURCE_CONTENT_DIR;
}

/// A property the code must keep was broken: the fuzzer reports the input that broke it.
[[noreturn]] inline void Finding(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

/// The longest line a message about an input may have, whatever the input's size.
constexpr std::size_t MessageLimit = 800;

inline void CheckMessageLength(const std::string& message) {
    if (message.size() > MessageLimit) {
        Finding("a message of " + std::to_string(message.size()) + " characters: " + message.substr(0, 200));
    }
}

} // namespace Fuzz
