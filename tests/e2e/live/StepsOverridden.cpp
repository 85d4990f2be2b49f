// A program whose scene class overrides every step that a scene class may override. Each calls the
// framework's own, except the two that the scene class does itself as a scene class of its own would:
// it creates the scene manager, and it has no resource listener to add. The framework's services must
// all stay: the end-to-end test of editing live runs this program to see that they do.
#include "App/EntryPoint.h"
#include "TiskavarApp.h"

namespace
{
class StepsOverridden : public TiskavarApp
{
public:
    void go() override { TiskavarApp::go(); }

protected:
    bool setup() override { return TiskavarApp::setup(); }
    bool configure() override { return TiskavarApp::configure(); }
    void chooseSceneManager() override { mSceneMgr = mRoot->createSceneManager(); }
    void createCamera() override { TiskavarApp::createCamera(); }
    void createFrameListener() override { TiskavarApp::createFrameListener(); }
    void createScene() override { TiskavarApp::createScene(); }
    void destroyScene() override { TiskavarApp::destroyScene(); }
    void createViewports() override { TiskavarApp::createViewports(); }
    void setupResources() override { TiskavarApp::setupResources(); }
    void createResourceListener() override {}
    void loadResources() override { TiskavarApp::loadResources(); }
};
} // namespace

int main(int, char**)
{
    return runApplication<StepsOverridden>();
}
