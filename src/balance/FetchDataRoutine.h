#pragma once

#include <memory>

namespace Engine {
class WebRequest;
}

namespace Game::Balance {

class RemoteData;

/// One run of a table fetch: request, poll once per frame, split, hand over, complete. Started by
/// RemoteData::FetchData and stepped by the shared RemoteDataRunner.
class FetchDataRoutine {
public:
    explicit FetchDataRoutine(RemoteData& owner);
    ~FetchDataRoutine();
    FetchDataRoutine(const FetchDataRoutine&) = delete;
    FetchDataRoutine& operator=(const FetchDataRoutine&) = delete;

    /// Runs the routine up to its first wait; false when it already ended (an empty address).
    bool Start();
    /// Checks the request once; false once the routine has ended.
    bool Step();

    const RemoteData& Owner() const { return owner; }

private:
    void HandleResponse();

    RemoteData& owner;
    std::unique_ptr<Engine::WebRequest> request;
};

} // namespace Game::Balance
