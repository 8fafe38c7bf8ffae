#pragma once

#include "engine/di/Container.h"
#include "engine/di/Implements.h"

#include <string>
#include <vector>

// Small service classes shared by the container tests. A named namespace keeps their printed names stable.
namespace DiTest {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

/// Two interfaces, so the second one sits at an offset inside the object.
class Greeter : public IGreeter, public INamed {
public:
    using Interfaces = Engine::DI::Implements<IGreeter, INamed>;
    std::string Greet() const override { return "hello"; }
    std::string Name() const override { return "greeter"; }
};

/// A second implementation of IGreeter.
class Hidden : public IGreeter {
public:
    using Interfaces = Engine::DI::Implements<IGreeter>;
    std::string Greet() const override { return "hidden"; }
};

/// Takes its collaborator in the constructor.
class Host {
public:
    explicit Host(Engine::DI::Container& container) : greeter(container.Resolve<IGreeter>()) {}
    IGreeter& greeter;
};

/// Default-constructed, then injected.
class Guest {
public:
    void Inject(Engine::DI::Container& container) {
        greeter = &container.Resolve<IGreeter>();
        ++injections;
    }
    IGreeter* greeter = nullptr;
    int injections = 0;
};

/// Records the order of events into a shared journal.
class Journal {
public:
    std::vector<std::string> lines;
};

} // namespace DiTest
