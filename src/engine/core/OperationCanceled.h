#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// Thrown into a task at its next await once its cancellation token was cancelled; carries the message
/// given to CancellationSource::Cancel.
class OperationCanceled : public std::runtime_error {
public:
    explicit OperationCanceled(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine
