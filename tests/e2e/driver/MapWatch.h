#pragma once

#include "XTypes.h"

#include <string>

namespace e2e
{

// Sees every window that any client maps on the screen of `display` from its making on: a window shown
// for a moment, even a frame, is seen too, which no screenshot can promise. It has a connection of its
// own, which the watch's events do not crowd.
class MapWatch
{
public:
    explicit MapWatch(const std::string& display);
    ~MapWatch();

    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // How many top-level windows were mapped since the watch began.
    int mapped();

private:
    XDisplay* mDisplay;
    int mMapped = 0;
};

} // namespace e2e
