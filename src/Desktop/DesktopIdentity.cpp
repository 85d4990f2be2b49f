#include "Desktop/DesktopIdentity.h"

#include "Desktop/X11Window.h"

#include <OgreRenderWindow.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <string>

namespace
{
// The executable's own name, whatever link or path started it: "Tiskavar".
std::string programName()
{
    std::error_code unreadable;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    return unreadable ? std::string("demo") : executable.filename().string();
}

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
} // namespace

void nameWindowForDesktop(Ogre::RenderWindow& window)
{
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return;
    setClass(x11->display, x11->handle);
    setProcess(x11->display, x11->handle);
    setUtf8Title(x11->display, x11->handle, window.getName());
    XFlush(x11->display);
}
