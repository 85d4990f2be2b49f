// Mipmaps as the engine's log reports each texture it loads: none for the overlay, which draws its textures
// texel for pixel, and five for the scene's (fewer where the texture is too small for five).
#include "ProgramTest.h"

#include <X11/keysym.h>

#include <algorithm>
#include <regex>
#include <sstream>

using namespace e2e;

namespace
{
struct LoadedTexture
{
    std::string name;
    int largestSide;
    int mipmaps;
};

// The log's line for a texture loaded from an image, "Texture 'name': Loading 1 faces(PF_R8G8B8,256x256x1)
// with 5 hardware generated mipmaps from Image. ...", says nothing of mipmaps when there are none.
std::vector<LoadedTexture> loadedTextures(const std::string& log)
{
    static const std::regex line(R"(Texture '([^']+)': Loading \d+ faces\(\w+,(\d+)x(\d+)x\d+\))"
                                 R"((?: with (\d+) [\w ]*mipmaps)?)");
    std::vector<LoadedTexture> textures;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
    {
        const std::smatch& m = *it;
        textures.push_back(
            {m[1], std::max(std::stoi(m[2]), std::stoi(m[3])), m[4].matched ? std::stoi(m[4]) : 0});
    }
    return textures;
}

// The overlay's textures, as the engine's tray media name them: its images and its fonts' textures.
bool isOverlayTexture(const std::string& name)
{
    return name.rfind("sdk_", 0) == 0 || name.rfind("SdkTrays/", 0) == 0;
}

// The mipmaps that a texture with this largest side can have, at most five.
int sceneMipmaps(int largestSide)
{
    int levels = 0;
    while (levels < 5 && (largestSide >> (levels + 1)) > 0)
        ++levels;
    return levels;
}

class TextureMipmaps : public ProgramTest
{
protected:
    TextureMipmaps() : ProgramTest("Halvexa") {}
};

TEST_F(TextureMipmaps, OverlayTexturesHaveNoneAndSceneTexturesFive)
{
    ASSERT_TRUE(startAccepted());
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));

    const std::vector<LoadedTexture> textures = loadedTextures(run.folder().read("Ogre.log"));
    const auto overlay = std::count_if(textures.begin(), textures.end(),
                                       [](const LoadedTexture& t) { return isOverlayTexture(t.name); });
    EXPECT_GT(overlay, 0) << "no overlay texture in the log";
    EXPECT_GT(textures.size() - overlay, 0u) << "no scene texture in the log";
    for (const LoadedTexture& t : textures)
    {
        if (isOverlayTexture(t.name))
            EXPECT_EQ(t.mipmaps, 0) << t.name
                                    << " (a run folder made before the overlay had a resource group "
                                    << "of its own keeps its old resources.cfg: delete it and build again)";
        else
            EXPECT_EQ(t.mipmaps, sceneMipmaps(t.largestSide)) << t.name << ", " << t.largestSide << " texels";
    }
}
} // namespace
