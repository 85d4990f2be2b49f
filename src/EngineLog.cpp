#include "EngineLog.h"

#include <fstream>
#include <iostream>

namespace
{
// Some engine messages carry line ends of their own (a shader compiler's log, an explanation of why a
// material has no usable technique); on the console each message stays one line.
std::string oneLine(const Ogre::String& message)
{
    std::string line;
    for (const char c : message)
    {
        if (c != '\n' && c != '\r')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}
} // namespace

EngineLog::EngineLog(const Ogre::String& fileName) : mManager(std::make_unique<Ogre::LogManager>())
{
    mLog = mManager->createLog(fileName, true, false, false);
    mLog->addListener(this);
    // The engine says nothing when it cannot open its log, and a user would read an old one left there.
    if (!std::ofstream(fileName, std::ios::app))
        std::cerr << "Cannot write " << fileName << ": the engine's log of this run is lost" << std::endl;
}

EngineLog::~EngineLog()
{
    mLog->removeListener(this);
}

void EngineLog::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel lml, bool,
                              const Ogre::String&, bool&)
{
    if (lml >= Ogre::LML_WARNING)
        std::cerr << oneLine(message) << std::endl;
}
