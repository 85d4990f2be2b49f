#include "App/EntryPoint.h"

#include "Log/SafeText.h"

#include <OgreLogManager.h>

#include <iostream>

int reportFailure(const std::string& description, const std::string& reading)
{
    std::string report = std::string("An exception has occured: ") + description;
    if (!reading.empty())
        report += " (reading " + reading + ")";
    std::cerr << safeText(report, LineEnds::Kept) << std::endl;
    // A user who reads the log learns why the run ended. At the normal level, which the log's console
    // echo leaves out: the report is on standard error already.
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(report, Ogre::LML_NORMAL);
    return 1;
}
