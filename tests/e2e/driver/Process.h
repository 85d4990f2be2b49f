#pragma once

#include "Wait.h"

#include <sys/types.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace e2e
{

// How a child process ended.
struct ExitStatus
{
    enum class Kind
    {
        Running,
        Exited,
        Signalled,
        TimedOut
    };
    Kind kind = Kind::Running;
    int value = 0; // the exit code, or the signal number

    bool exitedWith(int code) const { return kind == Kind::Exited && value == code; }
    static ExitStatus fromWait(int status);
};

std::ostream& operator<<(std::ostream& os, const ExitStatus& s);

struct Launch
{
    std::string executable;
    std::vector<std::string> arguments;
    std::string workingDirectory;
    std::map<std::string, std::string> environment; // added to (or replacing in) the caller's environment
    std::string stdoutPath;                         // empty: /dev/null
    std::string stderrPath;                         // empty: /dev/null
};

// A child process, started at construction; killed and reaped at destruction if it is still running, and
// ended by the system if the process that started it dies first.
class Process
{
public:
    explicit Process(const Launch& launch);
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return mPid; }
    bool running();
    // Waits for the end; a process still running after `timeout` is killed and reported as timed out.
    ExitStatus wait(milliseconds timeout);
    // Ends the process with `signal` and reaps it.
    void stop(int signal);

private:
    pid_t mPid = -1;
    ExitStatus mStatus;
};

} // namespace e2e
