/*
 * Polls with sleeps between tries, against a steady clock that changes of the system time do not
 * move.
 */
#include "Wait.h"

#include <thread>

namespace e2e
{

// A zero timeout skips the loop, so the condition is tried exactly once.
bool waitUntil(const std::function<bool()>& condition, milliseconds timeout, milliseconds step)
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(step);
    }
    return condition();
}

} // namespace e2e
