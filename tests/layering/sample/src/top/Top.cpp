#include "Top.h"

// Legal: tw_top depends on tw_low through tw_mid.
#include "low/Low.h"
#include "mid/Mid.h"

namespace sample::top {
int Sum() {
    return low::Base() + mid::Twice();
}
} // namespace sample::top
