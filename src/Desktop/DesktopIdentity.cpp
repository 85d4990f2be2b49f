#include "Desktop/DesktopIdentity.h"

// The engine's headers before the X library's, whose names (Status, None) some of them take back.
#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include "Desktop/X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <thread>

std::string programName()
{
    std::error_code unreadable;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    return unreadable ? std::string("demo") : executable.filename().string();
}

namespace
{
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void setClass(Display* display, Window window)
{
    std::string className = programName();
    std::string instance = lowerCase(className);
    XClassHint hint{instance.data(), className.data()};
    XSetClassHint(display, window, &hint);
}

// A process id means something only on its own machine, so the two come together.
void setProcess(Display* display, Window window)
{
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) == 0)
    {
        char* hosts[] = {host};
        XTextProperty machine;
        if (XStringListToTextProperty(hosts, 1, &machine))
        {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
        }
    }
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

void setUtf8Title(Display* display, Window window, const std::string& title)
{
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}
// Once the window manager has put it on the screen: the input library's grabs in full screen fail on a
// window that is not there yet. A manager that never shows it is waited for 5 s only.
void waitUntilShown(const X11Window& x11)
{
    for (int attempt = 0; attempt < 5000; ++attempt)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x11.display, x11.handle, &attributes) || attributes.map_state == IsViewable)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace

void nameForDesktop(Display* display, Window window)
{
    setClass(display, window);
    setProcess(display, window);
}

// Made hidden, so that it is named before it is mapped, then shown.
Ogre::RenderWindow* openNamedWindow(Ogre::Root& root, const std::string& title,
                                    std::optional<pictures::PictureSize> hiddenAt)
{
    Ogre::RenderWindowDescription description = root.getRenderSystem()->getRenderWindowDescription();
    description.name = title;
    if (hiddenAt)
    {
        description.width = static_cast<unsigned int>(hiddenAt->width);
        description.height = static_cast<unsigned int>(hiddenAt->height);
    }
    description.miscParams["hidden"] = "true";
    Ogre::RenderWindow* window = root.createRenderWindow(description);
    const std::optional<X11Window> x11 = x11WindowOf(*window);
    if (x11)
    {
        nameForDesktop(x11->display, x11->handle);
        setUtf8Title(x11->display, x11->handle, title);
    }
    if (hiddenAt)
        return window;
    window->setHidden(false);
    if (x11)
        waitUntilShown(*x11);
    return window;
}
