#pragma once

#include "engine/core/Event.h"

namespace Game::Reactive {

/// Anything that announces its changes. `IReactive<>` is the untyped face: its change event is seen only as
/// an `Engine::EventBase`, enough for base listeners (change tracking). `IReactive<T>` narrows the same
/// event to one carrying the new `T`.
template <class T = void>
class IReactive;

template <>
class IReactive<void> {
public:
    virtual ~IReactive() = default;

    virtual Engine::EventBase& OnChanged() = 0;

protected:
    IReactive() = default;
    IReactive(const IReactive&) = default;
    IReactive& operator=(const IReactive&) = default;
};

template <class T>
class IReactive : public virtual IReactive<> {
public:
    Engine::Event<T>& OnChanged() override = 0;
};

} // namespace Game::Reactive
