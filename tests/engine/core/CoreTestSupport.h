#pragma once

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CoreTests {

/// Everything the probes saw, as "name.Hook" entries in call order.
using Journal = std::vector<std::string>;

/// A component that writes each hook it receives into a journal.
class Probe : public Engine::Component {
public:
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        ++fixedUpdates;
        Write("FixedUpdate");
    }
    void Update() override {
        ++updates;
        Write("Update");
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { journal_.push_back(label_ + "." + hook); }

    Journal& journal_;
    std::string label_;
};

/// A fresh runtime per test, seeded, with a fixed frame length.
class RuntimeTest : public ::testing::Test {
protected:
    static constexpr float Frame = 0.02f;

    RuntimeTest() { Engine::Random::InitState(1); }

    Engine::GameObject& Create(const std::string& name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create(name, parent);
    }

    /// Entries of `journal` that end in `.hook`.
    static Journal Only(const Journal& journal, const std::string& hook) {
        Journal result;
        for (const std::string& entry : journal) {
            if (entry.size() > hook.size() &&
                entry.compare(entry.size() - hook.size(), hook.size(), hook) == 0 &&
                entry[entry.size() - hook.size() - 1] == '.') {
                result.push_back(entry);
            }
        }
        return result;
    }

    Journal journal; ///< Before the runtime: probes write into it while the runtime tears down.
    Engine::Runtime runtime;
};

} // namespace CoreTests
