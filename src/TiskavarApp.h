#pragma once

#include "BaseApplication.h"

// The head mesh with the selected material on all of its parts.
class TiskavarApp : public BaseApplication
{
public:
    TiskavarApp();
    virtual ~TiskavarApp();

protected:
    void createScene() override;
};
