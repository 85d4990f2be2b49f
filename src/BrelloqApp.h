#pragma once

#include "BaseApplication.h"

// A large plane with the selected material under one dim yellow directional light and grey ambient
// light, seen from a camera raised above it.
class BrelloqApp : public BaseApplication
{
public:
    BrelloqApp();
    virtual ~BrelloqApp();

protected:
    void createScene() override;
};
