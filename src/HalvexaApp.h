#pragma once

#include "BaseApplication.h"

#include <string>

// The selected material on a 10 by 10 quad at the origin, seen face-on by the framework's camera.
class HalvexaApp : public BaseApplication
{
public:
    HalvexaApp();
    virtual ~HalvexaApp();

protected:
    void createScene() override;

private:
    // Sets texture as the texture of the first texture unit of material's first pass, on the shared
    // material, so that every entity using it shows the new texture.
    void changeMaterial(const std::string& material, std::string texture);
};
