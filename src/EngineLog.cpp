#include "EngineLog.h"

#include <fstream>
#include <iostream>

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
        std::cerr << message << std::endl;
}
