#pragma once

namespace sample::top {
int Sum();
} // namespace sample::top
