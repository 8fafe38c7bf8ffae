/*
 * Doubles the low layer's Base(), which is 1, giving 2.
 */
#pragma once

#include "low/Low.h"

namespace sample::mid {
inline int Twice() {
    return 2 * low::Base();
}
} // namespace sample::mid
