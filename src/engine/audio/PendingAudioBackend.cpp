/*
 * Runs the opener on its own thread and stands in for the backend until that thread is done. Each
 * call from the audio system first tries Settle, then either goes to the real backend or changes
 * the table of waiting voices. Settle takes the result over once, replays the waiting voices and
 * from then on does nothing.
 */
#include "engine/audio/PendingAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"

namespace Engine {

PendingAudioBackend::PendingAudioBackend(Opener open, Fallback fallback) : fallback_(std::move(fallback)) {
    probe_ = std::thread([this, open = std::move(open)] {
        std::string error;
        std::unique_ptr<IAudioBackend> backend = open ? open(error) : nullptr;
        opened_ = std::move(backend);
        error_ = std::move(error);
        // Has to come last: the release store pairs with the acquire load in Settle, which makes
        // opened_ and error_ visible to the thread that sees the flag.
        probed_.store(true, std::memory_order_release);
    });
    runtime_ = Runtime::Current();
    if (runtime_ != nullptr) {
        hook_ = runtime_->AddFrameHook(FramePhase::Input, [this] { Settle(); });
    }
}

PendingAudioBackend::~PendingAudioBackend() {
    if (runtime_ != nullptr && Runtime::Current() == runtime_) {
        runtime_->RemoveFrameHook(hook_);
    }
    // The thread writes into this object, and destroying a std::thread that is still joinable ends
    // the program.
    if (probe_.joinable()) {
        probe_.join();
    }
}

bool PendingAudioBackend::IsSettled() {
    Settle();
    return backend_ != nullptr;
}

void PendingAudioBackend::WaitUntilSettled() {
    if (probe_.joinable()) {
        probe_.join();
    }
    Settle();
}

void PendingAudioBackend::Settle() {
    if (backend_ != nullptr || !probed_.load(std::memory_order_acquire)) {
        return;
    }
    if (probe_.joinable()) {
        probe_.join();
    }
    backend_ = std::move(opened_);
    // The fallback may be empty or return nothing; the silent backend then makes sure backend_ is
    // set.
    if (backend_ == nullptr && fallback_) {
        backend_ = fallback_(error_);
    }
    if (backend_ == nullptr) {
        backend_ = std::make_unique<NullAudioBackend>();
    }
    const std::map<int, PendingVoice> waiting = std::move(pending_);
    pending_.clear();
    // The map is ordered by id and the audio system's ids grow, so voices start in the order they
    // were played.
    for (const auto& [voiceId, voice] : waiting) {
        backend_->Start(voiceId, voice.clip, voice.loop, voice.volume);
    }
}

std::string_view PendingAudioBackend::Describe() const {
    return backend_ != nullptr ? backend_->Describe() : "opening the audio device";
}

void PendingAudioBackend::Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, bool loop,
                                float volume) {
    Settle();
    if (backend_ != nullptr) {
        backend_->Start(voiceId, clip, loop, volume);
        return;
    }
    pending_[voiceId] = {clip, loop, volume};
}

void PendingAudioBackend::Stop(int voiceId) {
    Settle();
    if (backend_ != nullptr) {
        backend_->Stop(voiceId);
        return;
    }
    // A voice stopped while waiting is forgotten and never reaches the device.
    pending_.erase(voiceId);
}

void PendingAudioBackend::SetVolume(int voiceId, float volume) {
    Settle();
    if (backend_ != nullptr) {
        backend_->SetVolume(voiceId, volume);
        return;
    }
    if (const auto it = pending_.find(voiceId); it != pending_.end()) {
        it->second.volume = volume;
    }
}

} // namespace Engine
