#pragma once

#include "App/EntryPoint.h"
#include "App/ViewDescription.h"
#include "Render/MaterialCheck.h"
#include "Render/PictureOutput.h"
#include "Render/PictureRequest.h"
#include "Render/PictureWindow.h"
#include "Utils/MatReader.h"

#include <OgreMaterialManager.h>

namespace render
{

// A program's scene drawn into a picture: the scene class as the program runs it, with the steps that
// face the user overridden. The settings come from ogre.cfg without the dialog, the window is of the
// picture's size and stays hidden, and go() draws a few frames, writes the last one and compares it where
// asked. The framework's services run as in the program, so the material's problems are said as the
// window says them.
template <class Scene> class PictureApplication : public Scene
{
public:
    explicit PictureApplication(PictureRequest request) : mRequest(std::move(request)) {}

    void go() override
    {
        this->mResourcesCfg = "resources.cfg";
        this->mPluginsCfg = "plugins.cfg";
        this->setup();
        if (!mRequest.overlay)
            hideOverlays();
        drawFrames(*this->mRoot, mRequest.frames);
        std::string material;
        utils::MatReader::ReadQuietly("material.txt", material);
        mStatus = deliverPicture(mRequest, mPicture, describe(material), materialFault(material));
        this->destroyScene();
    }

    // The exit status of a go() that ended without a failure.
    int status() const { return mStatus; }

protected:
    bool configure() override
    {
        this->mWindow = openHiddenWindow(*this->mRoot, this->mPluginsCfg, mRequest.size);
        return true;
    }

    // The last frame is kept before the window would show it.
    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override
    {
        const bool goOn = Scene::frameRenderingQueued(evt);
        if (++mFramesDrawn == mRequest.frames)
            mPicture = drawnFrame(*this->mWindow);
        return goOn;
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
    int mFramesDrawn = 0;
    pictures::Picture mPicture;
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
