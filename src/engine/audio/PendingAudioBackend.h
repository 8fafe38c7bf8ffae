#pragma once

#include "engine/audio/IAudioBackend.h"
#include "engine/core/FramePhase.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace Engine {

class Runtime;

/// Opens an audio backend on a thread of its own, so that the first frames never wait for the device
/// probe (on a machine without sound, trying every audio driver takes a noticeable part of a second). Until
/// the backend is there it keeps the voices that are started and not yet stopped, with their latest volume;
/// once it is there they start on it (late by the probe's time) and everything goes straight to it. When
/// the backend cannot be opened, the fallback (called on the game's thread, with the reason) gives the one
/// to use instead.
///
/// It looks for the probe's end at every call and, while the current runtime lives, at the start of every
/// frame. Use and destroy it on the thread that runs the game; destroying it waits for the probe.
class PendingAudioBackend final : public IAudioBackend {
public:
    /// Runs on the probe's thread: the backend, or nothing with the reason in `error`.
    using Opener = std::function<std::unique_ptr<IAudioBackend>(std::string& error)>;
    using Fallback = std::function<std::unique_ptr<IAudioBackend>(const std::string& error)>;

    PendingAudioBackend(Opener open, Fallback fallback);
    ~PendingAudioBackend() override;
    PendingAudioBackend(const PendingAudioBackend&) = delete;
    PendingAudioBackend& operator=(const PendingAudioBackend&) = delete;

    std::string_view Describe() const override;
    void Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voiceId) override;
    void SetVolume(int voiceId, float volume) override;

    /// True once the probe ended (with a backend or silent).
    bool IsSettled();
    /// Waits for the probe's end (tests, and quitting).
    void WaitUntilSettled();

private:
    struct PendingVoice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1.0f;
    };

    /// Takes the probe's result once it is there.
    void Settle();

    Fallback fallback_;
    std::thread probe_;
    std::atomic<bool> probed_{false};
    std::unique_ptr<IAudioBackend> opened_;  ///< Written by the probe before `probed_`.
    std::string error_;                      ///< Written by the probe before `probed_`.
    std::unique_ptr<IAudioBackend> backend_; ///< Set once settled.
    std::map<int, PendingVoice> pending_;
    Runtime* runtime_ = nullptr;
    FrameHookToken hook_;
};

} // namespace Engine
