#pragma once

namespace sample::low {
int Base();
} // namespace sample::low
