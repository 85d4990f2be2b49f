#pragma once

#include "App/EntryPoint.h"
#include "App/ViewDescription.h"
#include "Render/MaterialCheck.h"
#include "Render/PictureOutput.h"
#include "Render/PictureRequest.h"
#include "Render/PictureTarget.h"
#include "Utils/MatReader.h"

#include <OgreMaterialManager.h>

#include <memory>

namespace render
{

// A program's scene drawn into a picture: the scene class as the program runs it, with the steps that
// face the user overridden. The settings come from ogre.cfg without the dialog, the window stays hidden,
// the camera draws into a target of the picture's size, and go() draws a few frames, writes the picture
// and compares it where asked. The framework's services run as in the program, so the material's
// problems are said as the window says them.
template <class Scene> class PictureApplication : public Scene
{
public:
    explicit PictureApplication(PictureRequest request) : mRequest(std::move(request)) {}

    void go() override
    {
        this->mResourcesCfg = "resources.cfg";
        this->mPluginsCfg = "plugins.cfg";
        this->setup();
        drawFrames(*this->mRoot, mRequest.frames);
        std::string material;
        utils::MatReader::ReadQuietly("material.txt", material);
        mStatus = deliverPicture(mRequest, mTarget->picture(), describe(material), materialFault(material));
        this->destroyScene();
    }

    // The exit status of a go() that ended without a failure.
    int status() const { return mStatus; }

protected:
    bool configure() override
    {
        this->mWindow = openHiddenWindow(*this->mRoot, this->mPluginsCfg, "ogre.cfg");
        return true;
    }

    void createViewports() override
    {
        mTarget = std::make_unique<PictureTarget>(*this->mCamera, mRequest.size, mRequest.overlay);
    }

    // Once the scene and the details panel are there: the view that a sidecar kept, and the panel shown
    // with the rest of the overlay where it is drawn.
    void createFrameListener() override
    {
        Scene::createFrameListener();
        if (mRequest.view)
            takeView(*mRequest.view);
        if (mRequest.overlay)
        {
            this->mTrayMgr->moveWidgetToTray(this->mDetailsPanel, OgreBites::TL_TOPRIGHT, 0);
            this->mDetailsPanel->show();
        }
    }

private:
    void takeView(const View& view)
    {
        Ogre::SceneNode* cameraNode = this->mCamera->getParentSceneNode();
        cameraNode->setPosition(view.cameraPosition);
        cameraNode->setOrientation(view.cameraOrientation);
        Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(view.filtering.filtering);
        Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(view.filtering.anisotropy);
        this->mDetailsPanel->setParamValue(9, view.filtering.label);
        this->mCamera->setPolygonMode(view.polygonMode.mode);
        this->mDetailsPanel->setParamValue(10, view.polygonMode.label);
    }

    pictures::Sidecar describe(const std::string& material) const
    {
        return describeView(mRequest.program, material, *this->mCamera,
                            this->mDetailsPanel->getParamValue(9).asUTF8(),
                            this->mDetailsPanel->getParamValue(10).asUTF8(), mRequest.size);
    }

    PictureRequest mRequest;
    std::unique_ptr<PictureTarget> mTarget;
    int mStatus = 0;
};

// Draws the picture that `request` asks for with the scene class `Scene`: the exit status.
template <class Scene> int drawPicture(const PictureRequest& request)
{
    PictureApplication<Scene> app(request);
    const int failed = runApplication(app);
    return failed ? failed : app.status();
}

} // namespace render
