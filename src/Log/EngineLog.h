#pragma once

#include "Log/LogFile.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The engine's log, written to its file only: the console carries the programs' own lines. Errors and
// warnings are also echoed to standard error, one line each, so that a user sees why a material, mesh or
// texture does not show without opening the log; but for the linker's log of a pass's programs, which
// the file keeps. A warning that the engine repeats (each time a material is loaded again, say) is
// echoed once.
class EngineLog : private Ogre::LogListener
{
public:
    explicit EngineLog(const Ogre::String& fileName);
    ~EngineLog() override;

    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;

    // While a sink is set, errors and warnings go into it instead of to standard error (the log file
    // still gets them): whoever set it reports them in its own words. Null restores the echo. Returns
    // the sink set before, for a diversion within another to set back.
    std::vector<std::string>* divert(std::vector<std::string>* sink)
    {
        std::swap(sink, mSink);
        return sink;
    }

private:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel lml, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override;

    std::unique_ptr<Ogre::LogManager> mManager;
    Ogre::Log* mLog;
    // The engine's own file output knows neither other runs nor write errors: the log writes through this.
    LogFile mFile;
    std::vector<std::string>* mSink = nullptr;
    std::set<std::string> mWarned;
};
