#pragma once

#include "engine/core/Component.h"
#include "engine/di/Container.h"

#include <memory>

namespace Engine::DI {

/// Sits on the root of a template copy that was injected from its own child scope and keeps that scope
/// alive for exactly as long as the copy exists: destroying the copy ends the scope.
class ObjectScope final : public Component {
public:
    explicit ObjectScope(std::shared_ptr<Container> scope) : scope_(std::move(scope)) {}

    Container& scope() const { return *scope_; }

protected:
    void OnDestroy() override { scope_->Dispose(); }

private:
    std::shared_ptr<Container> scope_;
};

} // namespace Engine::DI
