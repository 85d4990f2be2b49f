#include "EngineLog.h"

#include <iostream>

EngineLog::EngineLog(const Ogre::String& fileName) : mManager(std::make_unique<Ogre::LogManager>())
{
    mLog = mManager->createLog(fileName, true, false, false);
    mLog->addListener(this);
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
