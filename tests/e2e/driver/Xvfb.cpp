#include "Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e
{

namespace
{
const milliseconds START_TIMEOUT(20000);

// Reads the display number that the server writes, with its line end, once it accepts connections;
// empty if it writes none in time.
std::string readDisplayNumber(int fd)
{
    std::string number;
    const auto deadline = Clock::now() + START_TIMEOUT;
    while (Clock::now() < deadline)
    {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}
} // namespace

Xvfb::Xvfb(const std::string& screen)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    // The write end stays open across exec in the server; the read end must not.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    Launch launch;
    launch.executable = "/usr/bin/Xvfb";
    launch.arguments = {"-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                        "-noreset"};
    mServer = std::make_unique<Process>(launch);
    close(pipeFds[1]);
    const std::string number = readDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not report its display");
    mDisplay = ":" + number;
}

void Xvfb::kill()
{
    mServer->stop(SIGKILL);
}

Xvfb::~Xvfb()
{
    mServer->stop(SIGTERM);
}

} // namespace e2e
