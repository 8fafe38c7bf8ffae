#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine::Detail {

/// The answers of dynamic_cast from a Base to T, one per most-derived class: where the T inside an object
/// of that class sits (its offset from the Base), or that there is none. The position of a base inside a
/// complete object depends only on the object's class, so one dynamic_cast per class answers for every
/// later object of it, found by the address of its type_info without comparing type names.
template <class T, class Base>
class CastTable {
public:
    static constexpr std::ptrdiff_t NotATarget = PTRDIFF_MIN;

    /// The offset for `type`, or false when the class has not been seen yet.
    static bool Find(const std::type_info* type, std::ptrdiff_t& offset) {
        for (std::size_t probe = 0, slot = SlotOf(type); probe < Size; ++probe, slot = (slot + 1) % Size) {
            if (entries_[slot].type == type) {
                offset = entries_[slot].offset;
                return true;
            }
            if (entries_[slot].type == nullptr) {
                return false;
            }
        }
        return false;
    }

    /// Keeps the offset for `type`; a full table keeps nothing (the caller then casts every time).
    static void Store(const std::type_info* type, std::ptrdiff_t offset) {
        for (std::size_t probe = 0, slot = SlotOf(type); probe < Size; ++probe, slot = (slot + 1) % Size) {
            if (entries_[slot].type == nullptr) {
                entries_[slot] = {type, offset};
                return;
            }
        }
    }

private:
    static constexpr std::size_t Size = 128;

    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };

    static std::size_t SlotOf(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) % Size;
    }

    // Per thread, so that runtimes on different threads never share a table while it is written.
    static inline thread_local Entry entries_[Size] = {};
};

/// dynamic_cast<T*>(pointer) for a non-null pointer to a component (or to a base class of components),
/// answered from CastTable after the first object of each class. The same answers as dynamic_cast, including
/// for interfaces and ambiguous bases.
template <class T, class Base>
T* ComponentCast(Base* pointer) {
    static_assert(std::is_const_v<T> || !std::is_const_v<Base>, "a cast keeps const");
    using Target = std::remove_cv_t<T>;
    using Table = CastTable<Target, std::remove_cv_t<Base>>;
    auto* component = const_cast<std::remove_cv_t<Base>*>(pointer);
    if constexpr (std::is_base_of_v<Target, Base>) {
        return component;
    } else {
        const std::type_info* type = &typeid(*component);
        if constexpr (std::is_final_v<Target> && std::is_base_of_v<std::remove_cv_t<Base>, Target>) {
            if (type == &typeid(Target)) {
                return static_cast<Target*>(component);
            }
        }
        std::ptrdiff_t offset = 0;
        if (Table::Find(type, offset)) {
            return offset == Table::NotATarget
                       ? nullptr
                       : reinterpret_cast<Target*>(reinterpret_cast<char*>(component) + offset);
        }
        Target* cast = dynamic_cast<Target*>(component);
        Table::Store(type, cast == nullptr
                               ? Table::NotATarget
                               : reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component));
        return cast;
    }
}

} // namespace Engine::Detail
