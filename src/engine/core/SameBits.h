#pragma once

#include <cstring>
#include <vector>

namespace Engine {

/// Whether two plain values hold the same bits: unlike ==, -0 differs from 0 and a NaN equals itself, so
/// a change is any change of what is stored.
template <class Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

/// The same for two arrays of plain values.
template <class Value>
bool SameBits(const std::vector<Value>& a, const std::vector<Value>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Value)) == 0);
}

} // namespace Engine
