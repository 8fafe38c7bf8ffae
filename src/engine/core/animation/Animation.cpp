/*
 * Play selects a clip and rewinds it, Update passes game time to Advance, and Advance moves time_
 * and has the events in between fired. justStarted_ carries the start over to the first Advance,
 * so that events at time 0 count.
 */
#include "engine/core/animation/Animation.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/animation/AnimationEventWindow.h"

#include <algorithm>

namespace Engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> added) {
    if (!added) {
        return;
    }
    if (!clip) {
        clip = added;
    }
    clips_.push_back(std::move(added));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    const auto it =
        std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name == name; });
    return it == clips_.end() ? nullptr : *it;
}

bool Animation::Play() {
    return clip ? Play(clip->name) : false;
}

bool Animation::Play(std::string_view name) {
    auto found = GetClip(name);
    // The public clip field can be set without AddClip, so the default clip may be absent from
    // clips_.
    if (!found && clip && clip->name == name) {
        found = clip;
    }
    if (!found) {
        return false;
    }
    playing_ = std::move(found);
    time_ = 0.0f;
    justStarted_ = true;
    return true;
}

void Animation::Stop() {
    playing_.reset();
    time_ = 0.0f;
}

void Animation::OnEnable() {
    if (playAutomatically) {
        Play();
    }
}

void Animation::Update() {
    Advance(Time::deltaTime());
}

void Animation::Advance(float deltaTime) {
    if (!playing_) {
        return;
    }
    const std::shared_ptr<AnimationClip> current = playing_;
    const float from = time_;
    // Looping time runs on past the length, which lets the event code tell the loops apart. From
    // 1.5 with a step of 1 and length 2, a loop reaches 2.5, other clips 2.
    const float to = current->loop ? from + std::max(deltaTime, 0.0f)
                                   : std::min(from + std::max(deltaTime, 0.0f), current->length);
    // Time and flag are stored before the handlers run, so a handler's own Play is not
    // overwritten.
    time_ = to;
    const bool includeFrom = justStarted_;
    justStarted_ = false;
    const Ref<Animation> self(this);
    FireAnimationEvents(gameObject(), *current, from, to, includeFrom,
                        [&] { return static_cast<bool>(self) && playing_ == current; });
    // self is tested first, because a handler may have destroyed this component.
    if (self && playing_ == current && !current->loop && time_ >= current->length) {
        Stop();
    }
}

} // namespace Engine
