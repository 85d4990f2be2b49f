#include "LiveStart.h"

#include "Live/LiveEditing.h"
#include "Live/ScriptReader.h"
#include "Live/StartProblems.h"
#include "Utils/MatReader.h"

#include <OgreEntity.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <thread>

namespace
{
// Short, so that a save that is not known to be over settles in a few frames.
constexpr auto QUIET = std::chrono::milliseconds(2);
} // namespace

LiveStart::LiveStart(const std::vector<std::filesystem::path>& locations,
                     const std::filesystem::path& logFile, const std::string& codecPlugin)
    : mLog(std::make_unique<EngineLog>(logFile.string())),
      mBuffers(std::make_unique<Ogre::DefaultHardwareBufferManager>()),
      mRoot(std::make_unique<Ogre::Root>("", "", "")),
      mTextures(std::make_unique<Ogre::DefaultTextureManager>()),
      mPrograms(std::make_unique<Ogre::GpuProgramManager>()), mShaders(std::make_unique<StandInShaders>())
{
    mRoot->loadPlugin(codecPlugin);
    // What the render system's start would do: the default material that unnamed materials fall back to.
    Ogre::MaterialManager::getSingleton().initialise();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const std::filesystem::path& location : locations)
        groups.addResourceLocation(location.string(), "FileSystem", CORPUS_GROUP);
    mScene = mRoot->createSceneManager();
    mScripts = std::make_unique<live::ScriptReader>(mLog.get());
    mStartProblems = std::make_unique<live::StartProblems>(mLog.get());
    groups.initialiseAllResourceGroups();
    createScene();
    mLive =
        std::make_unique<live::LiveEditing>(*mScene, mNotices, mLog.get(), *mScripts, *mStartProblems, QUIET);
    mStartProblems.reset();
}

// The scene's objects hold materials, which hold programs, which the stand-in compiler made: each goes
// before what it needs, and the managers made here leave the root's resource groups before the root.
LiveStart::~LiveStart()
{
    mLive.reset();
    mRoot->destroySceneManager(mScene);
    mScripts.reset();
    Ogre::MaterialManager::getSingleton().removeAll();
    Ogre::HighLevelGpuProgramManager::getSingleton().removeAll();
    mPrograms->removeAll();
    mShaders.reset();
    mPrograms.reset();
    mTextures.reset();
}

void LiveStart::createScene()
{
    const std::string selected = utils::MatReader::Read(live::SELECTION_FILE);
    Ogre::Entity* head = mScene->createEntity("Head", "head.mesh");
    if (!selected.empty())
        head->setMaterialName(selected, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    mScene->getRootSceneNode()->attachObject(head);

    // A mesh made in code names no material, as the programs' floor and water: it shows the selection, or
    // the engine's default where none is selected.
    Ogre::MeshManager::getSingleton().createPlane("ground", CORPUS_GROUP,
                                                  Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
    Ogre::Entity* ground = mScene->createEntity("Ground", "ground");
    if (!selected.empty())
        ground->setMaterialName(selected, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    mScene->getRootSceneNode()->attachObject(ground);

    Ogre::Entity* floor = mScene->createEntity("Floor", "plate.mesh");
    floor->setMaterialName("Corpus/Pool", CORPUS_GROUP);
    Ogre::Entity* sky = mScene->createEntity("Sky", "plate.mesh");
    sky->setMaterialName("Corpus/Sky", CORPUS_GROUP);
    mScene->getRootSceneNode()->attachObject(floor);
    mScene->getRootSceneNode()->attachObject(sky);
}

void LiveStart::settle()
{
    mLive->update();
    while (mLive->settling())
    {
        std::this_thread::sleep_for(QUIET);
        mLive->update();
    }
    drawFrame();
}

// Without a render system no technique is supported, so the engine never builds the programs that a
// frame would: they are built here as drawing the scene's materials builds them, those of every pass.
void LiveStart::drawFrame()
{
    for (const auto& object : mScene->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
    {
        for (Ogre::SubEntity* part : static_cast<Ogre::Entity*>(object.second)->getSubEntities())
        {
            for (Ogre::Technique* technique : part->getMaterial()->getTechniques())
                for (Ogre::Pass* pass : technique->getPasses())
                    for (int type = 0; type < Ogre::GPT_COUNT; ++type)
                        buildProgram(pass, Ogre::GpuProgramType(type));
        }
    }
}

void LiveStart::buildProgram(Ogre::Pass* pass, Ogre::GpuProgramType type)
{
    if (!pass->hasGpuProgram(type))
        return;
    const Ogre::GpuProgramPtr& program = pass->getGpuProgram(type);
    if (program && !program->isLoaded() && !program->hasCompileError())
        program->load();
}

std::string LiveStart::snapshot() const
{
    return mLive->snapshot();
}
