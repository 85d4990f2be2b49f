#include "Overlay/TileMaterial.h"

#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

namespace
{
const char* const PROGRAM = "OverlayCache/TileCopy";

// The software rasterizer runs the fixed-function stage's fragment program at about twice the cost of
// this one, which only reads the texel: every pixel of the copies is paid for again each frame.
const char* const SOURCE = R"(#version 120
uniform sampler2D tile;
void main()
{
    gl_FragColor = texture2D(tile, gl_TexCoord[0].xy);
}
)";

// Made once, by the first material; false where the render system has no shading language.
bool loadCopyProgram()
{
    auto& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    if (programs.resourceExists(PROGRAM, Ogre::RGN_INTERNAL))
        return true;
    if (!programs.isLanguageSupported("glsl"))
        return false;
    Ogre::HighLevelGpuProgramPtr program =
        programs.createProgram(PROGRAM, Ogre::RGN_INTERNAL, "glsl", Ogre::GPT_FRAGMENT_PROGRAM);
    program->setSource(SOURCE);
    program->load();
    return true;
}

void setUpPass(Ogre::Pass& pass, const Ogre::TexturePtr& texture, Ogre::SceneBlendFactor destination)
{
    pass.setLightingEnabled(false);
    pass.setDepthCheckEnabled(false);
    pass.setDepthWriteEnabled(false);
    pass.setCullingMode(Ogre::CULL_NONE);
    pass.setFog(true);
    pass.setSceneBlending(Ogre::SBF_ONE, destination);
    Ogre::TextureUnitState* unit = pass.createTextureUnitState();
    unit->setTexture(texture);
    unit->setTextureFiltering(Ogre::TFO_NONE);
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
}

// The engine picks the first technique it supports, so without the shading language, or with the
// program failing to build, the texture is drawn by the fixed-function stage instead.
Ogre::MaterialPtr createMaterial(const Ogre::String& name, const Ogre::TexturePtr& texture,
                                 Ogre::SceneBlendFactor destination)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_INTERNAL);
    Ogre::Pass* shaded = material->getTechnique(0)->getPass(0);
    setUpPass(*shaded, texture, destination);
    // The program's one sampler reads the pass's one texture unit, the first, as samplers do unset.
    if (loadCopyProgram())
        shaded->setFragmentProgram(PROGRAM);
    setUpPass(*material->createTechnique()->createPass(), texture, destination);
    return material;
}
} // namespace

Ogre::MaterialPtr createTileMaterial(const Ogre::TexturePtr& texture)
{
    return createMaterial(texture->getName(), texture, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
}

Ogre::MaterialPtr createCopyMaterial(const Ogre::TexturePtr& texture)
{
    return createMaterial(texture->getName() + "/Copy", texture, Ogre::SBF_ZERO);
}

void paintPremultiplied(const std::vector<Ogre::Material*>& materials)
{
    for (Ogre::Material* material : materials)
        for (Ogre::Pass* pass : material->getBestTechnique()->getPasses())
            pass->setSeparateSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA,
                                           Ogre::SBF_ONE, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
}
