#pragma once

#include "balance/RemoteData.h"
#include "engine/di/ContainerBuilder.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace Game::App {

/// One entry of the root scope's list of data assets: an asset of any class that services take from the
/// container, or nothing when the entry was left empty. It remembers the asset's class so the scope can
/// register it under that class and its interfaces.
class InfoReference {
public:
    /// An empty entry.
    InfoReference() = default;

    /// An entry for `asset`; empty when `asset` is null.
    template <class T>
    static InfoReference Of(std::shared_ptr<T> asset) {
        InfoReference entry;
        if (!asset) {
            return entry;
        }
        entry.registrar = [asset = std::move(asset)](Engine::DI::ContainerBuilder& builder) {
            auto registration = builder.RegisterInstance(asset);
            registration.AsSelf().AsImplementedInterfaces();
            if constexpr (std::derived_from<T, Balance::RemoteData>) {
                registration.template As<Balance::RemoteData>();
            }
        };
        return entry;
    }

    bool IsEmpty() const { return !registrar; }

    /// Registers the asset as an instance of the scope being built; nothing for an empty entry.
    void RegisterIn(Engine::DI::ContainerBuilder& builder) const {
        if (registrar) {
            registrar(builder);
        }
    }

private:
    std::function<void(Engine::DI::ContainerBuilder&)> registrar;
};

} // namespace Game::App
