/*
 * Starts a child with fork and execve, and keeps track of how it ended. The constructor prepares
 * arguments and environment, and the child redirects its streams before it becomes the program.
 * Afterwards running() polls and stop() blocks; whichever reaps the child stores its status, and
 * from then on the pid is not used again.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e
{

namespace
{
// Leaves out inherited entries that `additions` replaces, so such a name occurs once: DISPLAY=:0
// with an addition of :99 gives only DISPLAY=:99.
std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& additions)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry)
    {
        const std::string text = *entry;
        if (additions.count(text.substr(0, text.find('='))) == 0)
            merged.push_back(text);
    }
    for (const auto& [name, value] : additions)
        merged.push_back(name + "=" + value);
    return merged;
}

// The result points into `texts`, which must outlive it unchanged. The closing null is how execve
// finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (auto& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// Runs in the child, where _exit ends it without flushing stdio buffers or running exit handlers
// copied from the parent.
void redirect(int target, const std::string& path)
{
    const int fd = open(path.empty() ? "/dev/null" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, target) < 0)
        _exit(127);
    close(fd);
}
} // namespace

ExitStatus ExitStatus::fromWait(int status)
{
    if (WIFSIGNALED(status))
        return {Kind::Signalled, WTERMSIG(status)};
    return {Kind::Exited, WEXITSTATUS(status)};
}

std::ostream& operator<<(std::ostream& os, const ExitStatus& s)
{
    switch (s.kind)
    {
    case ExitStatus::Kind::Running:
        return os << "still running";
    case ExitStatus::Kind::Exited:
        return os << "exit code " << s.value;
    case ExitStatus::Kind::Signalled:
        return os << "killed by signal " << s.value << " (" << strsignal(s.value) << ")";
    case ExitStatus::Kind::TimedOut:
        return os << "timed out, killed";
    }
    return os;
}

Process::Process(const Launch& launch)
{
    // Everything the child needs is built before fork: only async-signal-safe calls run in the child.
    std::vector<std::string> args{launch.executable};
    args.insert(args.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> env = mergedEnvironment(launch.environment);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);

    mPid = fork();
    if (mPid < 0)
        throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
    if (mPid == 0)
    {
        // A test process that dies (killed by CTest's timeout, say) takes its X server and program along.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Comes before the redirections, so relative output paths, like a relative executable, are
        // resolved from the working directory.
        if (!launch.workingDirectory.empty() && chdir(launch.workingDirectory.c_str()) != 0)
            _exit(127);
        redirect(STDOUT_FILENO, launch.stdoutPath);
        redirect(STDERR_FILENO, launch.stderrPath);
        const int nullInput = open("/dev/null", O_RDONLY);
        dup2(nullInput, STDIN_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve fails: the parent sees a failed start as exit code 127, not as an
        // exception.
        _exit(127);
    }
}

Process::~Process()
{
    if (running())
        stop(SIGKILL);
}

bool Process::running()
{
    // A reaped pid may be given to another process, so a known end is answered without asking the
    // system.
    if (mStatus.kind != ExitStatus::Kind::Running)
        return false;
    int status = 0;
    if (waitpid(mPid, &status, WNOHANG) != mPid)
        return true;
    mStatus = ExitStatus::fromWait(status);
    return false;
}

ExitStatus Process::wait(milliseconds timeout)
{
    if (!waitUntil([this] { return !running(); }, timeout, milliseconds(10)))
    {
        stop(SIGKILL);
        // Replaces the SIGKILL status that stop() has just stored, so that a timeout can be told
        // from a crash.
        mStatus = {ExitStatus::Kind::TimedOut, 0};
    }
    return mStatus;
}

void Process::stop(int signal)
{
    if (!running())
        return;
    kill(mPid, signal);
    int status = 0;
    // Blocks until the child is gone, so a `signal` that does not end it keeps the caller waiting.
    waitpid(mPid, &status, 0);
    mStatus = ExitStatus::fromWait(status);
}

} // namespace e2e
