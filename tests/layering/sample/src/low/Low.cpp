#include "Low.h"

// Deliberately wrong: the low layer reaches up into the middle one.
#include "mid/Mid.h"

namespace sample::low {
int Base() {
    return 1;
}
} // namespace sample::low
