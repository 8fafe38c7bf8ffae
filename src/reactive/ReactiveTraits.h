/*
 * Compile-time tests that tell optionals, smart pointers and raw pointers from other types.
 */
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace Game::Reactive::Detail {

// Matches the exact type only: a const or reference-qualified optional gives false.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
// Naming the deleter `D` lets pointers with custom deleters match too.
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

/// Owning or raw pointers: members that may hold no object.
template <class T>
inline constexpr bool IsPointerLike = std::is_pointer_v<T> || IsSharedPtr<T>::value || IsUniquePtr<T>::value;

template <class>
inline constexpr bool AlwaysFalse = false;

} // namespace Game::Reactive::Detail
