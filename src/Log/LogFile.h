#pragma once

#include <string>

// The engine's log file, written by this run alone. A second run in the same folder must not write over
// the first one's log nor splice its lines into it: a file is this run's only while it holds the file's
// lock, so a run that finds the log locked writes the next free name ("Ogre-2.log", ...) and says so.
// A file that cannot be opened, and the first write that fails (a full disk), are said once on standard
// error; the run goes on without its log.
class LogFile
{
public:
    explicit LogFile(const std::string& fileName);
    ~LogFile();

    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // The file this run writes, or the one that it could not.
    const std::string& name() const { return mName; }
    // Appends `text` and a line end, escaped as on the console but keeping its own line ends.
    void writeLine(const std::string& text);

private:
    void lose(const std::string& why, const char* consequence);

    int mFd = -1;
    std::string mName;
};
