#pragma once

#include <chrono>
#include <functional>

namespace e2e
{

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Polls `condition` until it holds or `timeout` has passed; true when it held. The condition is tried
// once more at the deadline, so a slow machine that gets there just in time still passes.
bool waitUntil(const std::function<bool()>& condition, milliseconds timeout,
               milliseconds step = milliseconds(20));

} // namespace e2e
