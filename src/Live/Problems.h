#pragma once

#include <set>
#include <string>
#include <vector>

class EngineLog;
class Notices;

namespace live
{
// Something wrong in a file: where in the file (line 0 where nothing narrower is known) and what. A
// problem of no file (a material that shows black for want of light in this scene) says only what. A
// warning is what the engine takes as it is, though it may not one day (a deprecated property).
struct Problem
{
    std::string file;
    int line = 0;
    std::string what;
    bool warning = false;

    // "<file>: line <n>: <what>", "<file>: <what>", or "<what>"; "warning: " before the what of a warning.
    std::string diagnostic() const;
    bool operator==(const Problem& other) const;
};

// What is wrong now, kept by its cause: the step that found it (reading a script, compiling a program,
// linking two programs, loading a texture). Each time a cause runs it reports all it found, which
// replaces what it found before; finding nothing mends it. A problem is said once on standard error, when
// it appears, however many causes find it; the window shows each file's problems, whatever their cause,
// until all of them are mended (problems of no file under their cause).
// So two files broken and mended in either order each clear their own message, and a file that two
// causes find fault with keeps its message until both are mended.
// Warnings are kept the same way, but each is said on standard error once in the program's life, and
// the window counts them on one line (a library of scripts with a deprecated property would otherwise
// cover the scene with them).
class Problems
{
public:
    explicit Problems(Notices& notices) : mNotices(notices) {}

    void report(const std::string& cause, const std::vector<Problem>& found);

    // Whether any problem known now, a warning aside, is in `file`.
    bool anyIn(const std::string& file) const;
    // Every problem known now, in the order found.
    std::vector<Problem> known() const;

    // A reload that worked is written to the engine's log only.
    static void logReloaded(const std::string& file, const std::string& what);

private:
    struct Found
    {
        std::string cause;
        Problem problem;
    };

    bool heldElsewhere(const Problem& problem, const std::string& cause) const;
    void say(const Problem& problem, const std::string& cause);
    static const std::string& shownUnder(const Found& found);
    void show(const std::string& key);
    void countWarnings();

    Notices& mNotices;
    std::vector<Found> mFound;
    // The warnings said so far.
    std::set<std::string> mWarned;
};

// The engine's errors and warnings while it lives, kept from standard error so that a reload can say
// them in its own words. One made while another lives takes them until it ends.
class EngineMessages
{
public:
    explicit EngineMessages(EngineLog* log);
    ~EngineMessages();
    EngineMessages(const EngineMessages&) = delete;
    EngineMessages& operator=(const EngineMessages&) = delete;

    const std::vector<std::string>& lines() const { return mLines; }
    // The first line that contains `text`, or empty.
    std::string firstWith(const std::string& text) const;

private:
    EngineLog* mLog;
    std::vector<std::string>* mOuter = nullptr;
    std::vector<std::string> mLines;
};
} // namespace live
