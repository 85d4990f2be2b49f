// Child processes as the driver starts them: how they end, where they run, what they print.
#include "Process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace e2e;

namespace
{
ExitStatus runShell(const std::string& script, milliseconds timeout)
{
    Launch launch;
    launch.executable = "/bin/sh";
    launch.arguments = {"-c", script};
    Process process(launch);
    return process.wait(timeout);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(ProcessTest, ReportsExitCodeSignalAndTimeout)
{
    EXPECT_TRUE(runShell("exit 0", milliseconds(5000)).exitedWith(0));
    EXPECT_TRUE(runShell("exit 3", milliseconds(5000)).exitedWith(3));

    // $$ is the shell's own process id, so the shell itself dies of the signal and no ordinary
    // exit code is left to report.
    const ExitStatus crashed = runShell("kill -SEGV $$", milliseconds(5000));
    EXPECT_EQ(crashed.kind, ExitStatus::Kind::Signalled);
    EXPECT_EQ(crashed.value, SIGSEGV);

    // The sleep outlasts the 200 ms limit by far, so the wait has to give up while the child still
    // runs.
    EXPECT_EQ(runShell("sleep 30", milliseconds(200)).kind, ExitStatus::Kind::TimedOut);
}

TEST(ProcessTest, RunsInItsFolderWithItsEnvironmentAndCapturesBothStreams)
{
    // Of this test process alone: other builds' tests may run at the same time.
    const auto folder =
        std::filesystem::temp_directory_path() / ("e2e-process-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Launch launch;
    launch.executable = "/bin/sh";
    // One command for each setting: pwd shows the folder, the first echo the added variable, the
    // last one writes to stderr only. The quotes around the variable keep its value a single
    // argument.
    launch.arguments = {"-c", "pwd; echo \"$E2E_PROBE\"; echo complaint >&2"};
    launch.workingDirectory = folder.string();
    launch.environment = {{"E2E_PROBE", "probe value"}};
    launch.stdoutPath = (folder / "out").string();
    launch.stderrPath = (folder / "err").string();

    Process process(launch);
    // Both files are read only after the shell has ended, when its output is complete.
    EXPECT_TRUE(process.wait(milliseconds(5000)).exitedWith(0));

    EXPECT_EQ(contents(folder / "out"), folder.string() + "\nprobe value\n");
    EXPECT_EQ(contents(folder / "err"), "complaint\n");
    std::filesystem::remove_all(folder);
}
