#pragma once

#include <OgreRenderWindow.h>

// A render window of the test's own: it draws nothing, and its size and closed state are the test's.
class FakeWindow : public Ogre::RenderWindow
{
public:
    bool closed = false;

    void place(unsigned int width, unsigned int height, int left, int top)
    {
        mWidth = width;
        mHeight = height;
        mLeft = left;
        mTop = top;
    }

    void create(const Ogre::String&, unsigned int, unsigned int, bool,
                const Ogre::NameValuePairList*) override
    {
    }
    void destroy() override {}
    void resize(unsigned int, unsigned int) override {}
    void reposition(int, int) override {}
    bool isClosed() const override { return closed; }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override {}
    bool requiresTextureFlipping() const override { return false; }
};
