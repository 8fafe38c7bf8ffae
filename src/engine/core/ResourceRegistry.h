#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine {

/// Named resources of any type, looked up by (type, name). A name may hold one resource per type.
class ResourceRegistry {
public:
    template <class T>
    void Register(std::string name, std::shared_ptr<T> resource) {
        entries_[Key{std::type_index(typeid(T)), std::move(name)}] = std::move(resource);
    }

    /// The resource of type T named `name`, or nullptr when there is none.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) const {
        const auto found = entries_.find(KeyView{std::type_index(typeid(T)), name});
        if (found == entries_.end()) {
            return nullptr;
        }
        // Stored as const void so const resources fit; the type key guarantees T is the stored type.
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(found->second));
    }

    template <class T>
    bool Unregister(std::string_view name) {
        const auto found = entries_.find(KeyView{std::type_index(typeid(T)), name});
        if (found == entries_.end()) {
            return false;
        }
        entries_.erase(found);
        return true;
    }

    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::type_index type;
        std::string name;
    };
    struct KeyView {
        std::type_index type;
        std::string_view name;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.type != b.type) {
                return a.type < b.type;
            }
            return std::string_view(a.name) < std::string_view(b.name);
        }
    };

    std::map<Key, std::shared_ptr<const void>, Less> entries_;
};

} // namespace Engine
