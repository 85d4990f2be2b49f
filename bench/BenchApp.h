#pragma once

#include "FrameMeter.h"

#include <cstdlib>
#include <cstring>

// A program's scene class, run as the program runs it, with two changes that a benchmark needs: the
// configuration dialog is skipped by starting from the saved settings, and the run ends after the frame
// meter's fixed number of frames. The details panel is shown as the user shows it, through the G key,
// which arrives here as a synthetic key event instead of through the input library. With BENCH_OVERLAY=off
// in the environment the frame statistics and the logo are hidden once set-up is done, which tells the
// overlay's cost per frame from the rest of the framework's.
template <class Scene> class BenchApp : public Scene
{
protected:
    bool configure() override
    {
        if (!this->mRoot->restoreConfig())
            return false;
        this->mWindow = this->mRoot->initialise(true, "TutorialApplication Render Window", Ogre::BLANKSTRING);
        return true;
    }

    void createFrameListener() override
    {
        Scene::createFrameListener();
        const char* overlay = std::getenv("BENCH_OVERLAY");
        if (overlay && std::strcmp(overlay, "off") == 0)
        {
            this->mTrayMgr->hideFrameStats();
            this->mTrayMgr->hideLogo();
        }
    }

    bool frameEnded(const Ogre::FrameEvent&) override
    {
        switch (mMeter.frameEnded())
        {
        case FrameMeter::Step::ShowPanel:
            pressG();
            return true;
        case FrameMeter::Step::Stop:
            return false;
        default:
            return true;
        }
    }

private:
    void pressG()
    {
        const OIS::KeyEvent g(this->mKeyboard, OIS::KC_G, 'g');
        this->keyPressed(g);
        this->keyReleased(g);
    }

    FrameMeter mMeter;
};
