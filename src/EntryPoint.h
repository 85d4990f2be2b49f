#pragma once

#include <OgreException.h>

#include <exception>

// Writes "An exception has occured: " and the description to standard error, and to the engine's log
// while there is one; returns the failure status.
int reportFailure(const char* description);

// Runs an application object to its end and turns the way it ended into the process exit status:
// 0 after a normal end or a cancelled dialog, 1 after a failure, which is reported on standard error.
// The input library's exceptions are std::exceptions too, so nothing that go() throws ends in a crash.
template <class App> int runApplication()
{
    App app;
    try
    {
        app.go();
    }
    catch (const Ogre::Exception& e)
    {
        return reportFailure(e.getFullDescription().c_str());
    }
    catch (const std::exception& e)
    {
        return reportFailure(e.what());
    }
    return 0;
}
