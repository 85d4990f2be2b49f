/*
 * Keeps the list of problems known now, each with the cause that found it, and brings standard
 * error and the window into line whenever a cause reports. report swaps the cause's old entries
 * for the new ones, says those that are new, then has show rebuild the notice of each file touched
 * and countWarnings the summary. EngineMessages works apart from this: it borrows the engine log's
 * output for its lifetime and gives it back at the end.
 */
#include "Problems.h"

#include "Log/EngineLog.h"
#include "Log/SafeText.h"
#include "Overlay/Notices.h"

#include <OgreLogManager.h>

#include <algorithm>
#include <iostream>

namespace live
{
namespace
{
bool contains(const std::vector<Problem>& problems, const Problem& problem)
{
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
}

void addKey(std::vector<std::string>& keys, const std::string& key)
{
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}
} // namespace

std::string Problem::diagnostic() const
{
    // The prefix is part of the text, so a warning and an error with the same words stay distinct
    // where diagnostics are compared.
    const std::string words = (warning ? "warning: " : "") + what;
    if (file.empty())
        return words;
    if (line > 0)
        return file + ": line " + std::to_string(line) + ": " + words;
    return file + ": " + words;
}

bool Problem::operator==(const Problem& other) const
{
    return file == other.file && line == other.line && what == other.what && warning == other.warning;
}

void Problems::report(const std::string& cause, const std::vector<Problem>& found)
{
    // Both lists are filled before the old entries are erased: `before` tells which problems are
    // new, and `keys` keeps files that may have nothing left, whose notices must then be cleared.
    std::vector<Problem> before;
    std::vector<std::string> keys;
    for (const Found& f : mFound)
    {
        if (f.cause != cause)
            continue;
        before.push_back(f.problem);
        addKey(keys, shownUnder(f));
    }
    mFound.erase(
        std::remove_if(mFound.begin(), mFound.end(), [&](const Found& f) { return f.cause == cause; }),
        mFound.end());

    std::vector<Problem> kept;
    for (const Problem& problem : found)
    {
        if (contains(kept, problem))
            continue;
        kept.push_back(problem);
        mFound.push_back({cause, problem});
        // addKey copies the string, which matters because shownUnder refers into mFound and the
        // next push_back may move its elements.
        if (!problem.warning)
            addKey(keys, shownUnder(mFound.back()));
        if (!contains(before, problem))
            say(problem, cause);
    }
    // Notices are rebuilt only once mFound is complete, since show gathers from every cause.
    for (const std::string& key : keys)
        show(key);
    countWarnings();
}

bool Problems::anyIn(const std::string& file) const
{
    return std::any_of(mFound.begin(), mFound.end(),
                       [&](const Found& f) { return !f.problem.warning && f.problem.file == file; });
}

std::vector<Problem> Problems::known() const
{
    std::vector<Problem> problems;
    for (const Found& f : mFound)
        problems.push_back(f.problem);
    return problems;
}

void Problems::logReloaded(const std::string& file, const std::string& what)
{
    Ogre::LogManager::getSingleton().logMessage("Reloaded " + file + ": " + what);
}

// Two causes can find the same problem (a script and the script that imports it): it is said once.
bool Problems::heldElsewhere(const Problem& problem, const std::string& cause) const
{
    return std::any_of(mFound.begin(), mFound.end(),
                       [&](const Found& f) { return f.cause != cause && f.problem == problem; });
}

void Problems::say(const Problem& problem, const std::string& cause)
{
    const std::string said = problem.diagnostic();
    // A warning's words stay in mWarned for good, so it is not said again after being mended. An
    // error is checked only against what is held now, so one that was mended and comes back is
    // said again.
    if (problem.warning ? !mWarned.insert(said).second : heldElsewhere(problem, cause))
        return;
    std::cerr << safeText(said) << std::endl;
}

// The reference points into `found` and is good only as long as that entry stays in place.
const std::string& Problems::shownUnder(const Found& found)
{
    return found.problem.file.empty() ? found.cause : found.problem.file;
}

void Problems::show(const std::string& key)
{
    std::vector<std::string> lines;
    for (const Found& f : mFound)
    {
        // Two causes with the same diagnostic for a file give one line.
        if (!f.problem.warning && shownUnder(f) == key)
            addKey(lines, f.problem.diagnostic());
    }
    if (lines.empty())
        mNotices.clear(key);
    else
        mNotices.show(key, lines);
}

// The warnings known now, each once however many causes find it: one line in the window.
void Problems::countWarnings()
{
    std::set<std::string> warnings;
    for (const Found& f : mFound)
    {
        if (f.problem.warning)
            warnings.insert(f.problem.diagnostic());
    }
    const size_t count = warnings.size();
    // One distinct warning reads "1 warning: see the console", two read "2 warnings: see the
    // console".
    mNotices.showSummary(count == 0 ? std::string()
                                    : std::to_string(count) + (count == 1 ? " warning" : " warnings") +
                                          ": see the console");
}

EngineMessages::EngineMessages(EngineLog* log) : mLog(log)
{
    // divert hands back the lines' former destination, kept for the destructor; without a log
    // nothing is collected.
    if (mLog)
        mOuter = mLog->divert(&mLines);
}

EngineMessages::~EngineMessages()
{
    // Runs before mLines is destroyed, so the log no longer points at it. Nested objects must end
    // in the reverse order of their making, or a destination already gone would be restored.
    if (mLog)
        mLog->divert(mOuter);
}

std::string EngineMessages::firstWith(const std::string& text) const
{
    for (const std::string& line : mLines)
    {
        if (line.find(text) != std::string::npos)
            return line;
    }
    return std::string();
}
} // namespace live
