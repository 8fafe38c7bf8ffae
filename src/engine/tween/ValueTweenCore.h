#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace Engine {

/// A tween of one value reached through a getter and a setter. The start value is read when the tween
/// first starts (after its delay), unless From fixed it before.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    /// The value at eased factor t between start and end; replaces plain interpolation (shake, punch).
    using Evaluator = std::function<T(const T& start, const T& end, float t)>;

    ValueTweenCore(Getter getter, Setter setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(endValue), end_(endValue),
          duration_(duration > 0.0f ? duration : 0.0f) {}

    float Duration() const override { return duration_; }
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

    /// The end is taken as an offset from the start.
    void SetRelative() {
        if (!StartupDone() && !valuesFixed_) {
            relative_ = true;
        }
    }

    /// Plays from the given end value (an offset from the current value when `relative`) to the
    /// current value, and shows the new start at once.
    void From(bool relative) {
        if (StartupDone() || !getter_) {
            return;
        }
        const T current = getter_();
        start_ = relative ? TweenValue::Add(current, end_) : end_;
        end_ = current;
        valuesFixed_ = true;
        relative_ = false;
        Show(start_);
    }

    /// Plays from `startValue` to the end value, and shows `startValue` at once.
    void FromValue(const T& startValue) {
        if (StartupDone()) {
            return;
        }
        start_ = startValue;
        startFixed_ = true;
        Show(start_);
    }

    void SetEvaluator(Evaluator evaluator) { evaluator_ = std::move(evaluator); }

    /// The setter's call that writes the value (the shortcuts' guards make it safe after object death).
    void Show(const T& value) {
        if (setter_ && GuardsAlive()) {
            setter_(value);
        }
    }

protected:
    void Startup() override {
        if (valuesFixed_) {
            return;
        }
        if (!startFixed_ && getter_) {
            start_ = getter_();
        }
        if (relative_) {
            end_ = TweenValue::Add(start_, end_);
        }
    }

    void Render(float position, int loopIndex) override {
        float t = duration_ > 0.0f ? position / duration_ : 1.0f;
        if (IsBackwardsLoop(loopIndex)) {
            t = 1.0f - t;
        }
        const float factor = EaseAt(t);
        T value =
            evaluator_ ? evaluator_(start_, end_, factor) : TweenValue::Interpolate(start_, end_, factor);
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            value = TweenValue::AddLoops(value, start_, end_, loopIndex);
        }
        Show(value);
    }

private:
    Getter getter_;
    Setter setter_;
    Evaluator evaluator_;
    T start_;
    T end_;
    float duration_;
    bool relative_ = false;
    bool startFixed_ = false;
    bool valuesFixed_ = false;
};

} // namespace Engine
