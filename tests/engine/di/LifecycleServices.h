#pragma once

#include "TestServices.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/IStartable.h"
#include "engine/di/ITickable.h"

#include <stdexcept>
#include <string>

namespace DiTest {

/// Writes "<name>.<call>" into the scope's Journal for its construction, every entry point and destruction.
class Recorder {
public:
    Recorder(Engine::DI::Container& container, std::string name)
        : journal(container.Resolve<Journal>()), name(std::move(name)) {
        Write("create");
    }
    ~Recorder() { Write("destroy"); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Write(const std::string& call) { journal.lines.push_back(name + "." + call); }

    Journal& journal;
    std::string name;
};

/// Every entry point.
class FullService : public Engine::DI::IInitializable,
                    public Engine::DI::IStartable,
                    public Engine::DI::ITickable,
                    public Engine::DI::IDisposable {
public:
    explicit FullService(Engine::DI::Container& container) : recorder(container, "full") {}
    void Initialize() override { recorder.Write("Initialize"); }
    void Start() override { recorder.Write("Start"); }
    void Tick() override { recorder.Write("Tick"); }
    void Dispose() override { recorder.Write("Dispose"); }
    Recorder recorder;
};

/// Start and Dispose only, named at registration so two of them can be told apart.
template <int N>
class StartDisposeService : public Engine::DI::IStartable, public Engine::DI::IDisposable {
public:
    explicit StartDisposeService(Engine::DI::Container& container)
        : recorder(container, "startDispose" + std::to_string(N)) {}
    void Start() override { recorder.Write("Start"); }
    void Dispose() override { recorder.Write("Dispose"); }
    Recorder recorder;
};

/// Initialize and Tick; its Initialize throws when the scope gives it the parameter "fail".
class TickService : public Engine::DI::IInitializable, public Engine::DI::ITickable {
public:
    explicit TickService(Engine::DI::Container& container)
        : recorder(container, "tick"), fail(container.TryParameter<bool>("fail") != nullptr) {}
    void Initialize() override {
        recorder.Write("Initialize");
        if (fail) {
            throw std::runtime_error("boom");
        }
    }
    void Tick() override { recorder.Write("Tick"); }
    Recorder recorder;
    bool fail;
};

/// A plain service: no entry point, so it is created only when resolved.
class LazyService {
public:
    explicit LazyService(Engine::DI::Container& container) : recorder(container, "lazy") {}
    Recorder recorder;
};

} // namespace DiTest
