#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweenCore.h"

#include <memory>
#include <utility>

namespace Engine {

/// A handle to a tween of one value of type T: adds the start-value settings to Tween. Call them
/// before the other settings (they return the typed handle, the others return Tween&).
template <class T>
class Tweener : public Tween {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<ValueTweenCore<T>> core) : Tween(core), typed_(std::move(core)) {}

    /// Creates the tween and gives it to the tween manager.
    static Tweener Create(typename ValueTweenCore<T>::Getter getter,
                          typename ValueTweenCore<T>::Setter setter, T endValue, float duration) {
        auto core =
            std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue, duration);
        TweenManager::Instance().Add(core);
        return Tweener(std::move(core));
    }

    /// Plays from the given end value (an offset from the current value when `relative`) back to the
    /// current value; the start is shown at once.
    Tweener& From(bool relative = false) {
        if (Live()) {
            typed_->From(relative);
        }
        return *this;
    }
    /// Plays from `startValue`, shown at once, to the end value.
    Tweener& From(const T& startValue) {
        if (Live()) {
            typed_->FromValue(startValue);
        }
        return *this;
    }
    /// The end value is an offset from the start value.
    Tweener& SetRelative() {
        if (Live()) {
            typed_->SetRelative();
        }
        return *this;
    }
    /// Replaces plain interpolation, for motions that are not a straight line (shake, punch).
    Tweener& SetEvaluator(typename ValueTweenCore<T>::Evaluator evaluator) {
        if (Live()) {
            typed_->SetEvaluator(std::move(evaluator));
        }
        return *this;
    }

    T StartValue() const { return typed_ ? typed_->StartValue() : T{}; }
    T EndValue() const { return typed_ ? typed_->EndValue() : T{}; }

private:
    std::shared_ptr<ValueTweenCore<T>> typed_;
};

} // namespace Engine
