/*
 * Provides a component that notes in its fields how often it was injected, by which container,
 * with what, and whether Awake had already run.
 */
#pragma once

#include "TestServices.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"

#include <string>

namespace DiTest {

/// A scene component that records how and when it was injected.
class InjectProbe : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override {
        ++injections;
        // Overwritten by every injection, so it describes the latest one; read it together with
        // injections.
        injectedBeforeAwake = !awoken;
        scope = &container;
        greeter = container.TryResolve<IGreeter>();
        if (const std::string* label = container.TryParameter<std::string>("label")) {
            parameter = *label;
        }
    }
    void Awake() override { awoken = true; }

    int injections = 0;
    bool awoken = false;
    bool injectedBeforeAwake = false;
    Engine::DI::Container* scope = nullptr;
    IGreeter* greeter = nullptr;
    std::string parameter;
};

} // namespace DiTest
