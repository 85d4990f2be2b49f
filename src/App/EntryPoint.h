#pragma once

#include <OgreException.h>

#include <exception>
#include <string>

// Writes "An exception has occured: " and the description to standard error, and to the engine's log
// while there is one, then the file that the engine was reading, if any ("<file>" from <location>);
// returns the failure status.
int reportFailure(const std::string& description, const std::string& reading = {});

// Runs an application object to its end and turns the way it ended into the process exit status:
// 0 after a normal end or a cancelled dialog, 1 after a failure, which is reported on standard error.
// The input library's exceptions are std::exceptions too, so nothing that go() throws ends in a crash.
template <class App> int runApplication(App& app)
{
    try
    {
        app.go();
    }
    catch (const Ogre::Exception& e)
    {
        return reportFailure(e.getFullDescription(), app.unfinishedReading());
    }
    catch (const std::exception& e)
    {
        return reportFailure(e.what(), app.unfinishedReading());
    }
    return 0;
}

template <class App> int runApplication()
{
    App app;
    return runApplication(app);
}
