#include "Problems.h"

#include "Log/EngineLog.h"
#include "Log/SafeText.h"
#include "Overlay/Notices.h"

#include <OgreLogManager.h>

#include <iostream>

namespace live
{
void Problems::failed(const std::string& file, const std::string& what)
{
    const std::string line = file + ": " + what;
    std::cerr << safeText(line) << std::endl;
    mNotices.show(file, line);
}

void Problems::succeeded(const std::string& file, const std::string& what)
{
    mNotices.clear(file);
    Ogre::LogManager::getSingleton().logMessage("Reloaded " + file + ": " + what);
}

EngineMessages::EngineMessages(EngineLog* log) : mLog(log)
{
    if (mLog)
        mLog->divert(&mLines);
}

EngineMessages::~EngineMessages()
{
    if (mLog)
        mLog->divert(nullptr);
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
