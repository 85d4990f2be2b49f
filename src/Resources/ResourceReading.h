#pragma once

#include <OgreResource.h>
#include <OgreResourceGroupManager.h>

#include <string>

class MediaPrecedence;

// Knows which resource file the engine is reading and from which location, until the resource has
// loaded: the engine's own failure messages for a file that is there but cannot be read (a page saved
// under a mesh's name, a truncated file) name neither. A file that several locations hold is read from
// the one that the precedence gives, once there is one.
class ResourceReading : public Ogre::ResourceLoadingListener, private Ogre::Resource::Listener
{
public:
    void setPrecedence(const MediaPrecedence* precedence) { mPrecedence = precedence; }

    // "<file>" from <location>, of the resource whose reading has begun and not finished; empty if none.
    std::string unfinished() const;

    Ogre::DataStreamPtr resourceLoading(const Ogre::String& name, const Ogre::String& group,
                                        Ogre::Resource* resource) override;
    void resourceStreamOpened(const Ogre::String& name, const Ogre::String& group, Ogre::Resource* resource,
                              Ogre::DataStreamPtr& stream) override;

private:
    void loadingComplete(Ogre::Resource* resource) override;

    const MediaPrecedence* mPrecedence = nullptr;
    Ogre::Resource* mResource = nullptr;
    std::string mFile;
    std::string mLocation;
};
