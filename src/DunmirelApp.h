#pragma once

#include "BaseApplication.h"

// A tessellated floor with the selected material under two yellow point lights, each marked by a small
// sphere, and grey ambient light.
class DunmirelApp : public BaseApplication
{
public:
    DunmirelApp();
    virtual ~DunmirelApp();

protected:
    void createScene() override;
};
