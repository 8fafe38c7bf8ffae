/*
 * Hands out the current runtime's generator, or else one static generator seeded with 0.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace Engine {

RandomGenerator& Random::Generator() {
    if (Runtime* runtime = Runtime::Current()) {
        return runtime->random();
    }
    static RandomGenerator fallback(0);
    return fallback;
}

} // namespace Engine
