// How long a "did you mean" takes with many materials loaded: the engine's material list of 10,000
// materials, each name that a user may type looked up as the programs do when material.txt names none.
// Prints the median and the slowest of the lookups, per kind of name.
#include "HeadlessEngine.h"
#include "Resources/SceneHints.h"

#include <OgreMaterialManager.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
const int MATERIALS = 10000;
const int LOOKUPS = 21;

struct Typed
{
    const char* what;
    std::string name;
};

double millisecondsFor(const std::string& name)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string said = hints::unknownMaterial(name);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return said.empty() ? 0 : took.count();
}
} // namespace

int main()
{
    media::HeadlessEngine engine("");
    for (int i = 0; i < MATERIALS; ++i)
        Ogre::MaterialManager::getSingleton().create("Library/Group" + std::to_string(i % 37) + "/Material" +
                                                         std::to_string(i),
                                                     Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    const Typed typed[] = {
        {"a slip of a name", "Library/Group3/Materail42"},
        {"a name of 64 bytes", "Library/" + std::string(56, 'x')},
        {"a name of 256 bytes", "Library/" + std::string(248, 'x')},
        {"a name of 64 KiB", std::string(64 * 1024, 'x')},
        {"a line of 100 kB", std::string(100000, 'x')},
    };
    std::printf("%d materials, %d lookups each: median and slowest in ms\n", MATERIALS, LOOKUPS);
    for (const Typed& t : typed)
    {
        std::vector<double> times;
        for (int i = 0; i < LOOKUPS; ++i)
            times.push_back(millisecondsFor(t.name));
        std::sort(times.begin(), times.end());
        std::printf("%-22s %8.2f %8.2f\n", t.what, times[LOOKUPS / 2], times.back());
    }
    return 0;
}
