#pragma once

#include "Process.h"

#include <memory>
#include <string>

namespace e2e
{

const char* const DEFAULT_SCREEN = "1280x1024x24";

// A virtual X server of its own on a display number that the server picks (-displayfd), so that tests
// running in parallel never clash; no window manager. Stopped at destruction.
class Xvfb
{
public:
    // `screen`: the screen's width x height x depth, big enough for the largest window a run opens.
    explicit Xvfb(const std::string& screen = DEFAULT_SCREEN);
    ~Xvfb();

    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // The DISPLAY value for clients, for example ":3".
    const std::string& display() const { return mDisplay; }
    // Ends the server at once, as a crash would: its clients lose their connection.
    void kill();

private:
    std::unique_ptr<Process> mServer;
    std::string mDisplay;
};

} // namespace e2e
