/*
 * Binds the ProgramTest fixture to the program Tiskavar.
 */
#pragma once

#include "ProgramTest.h"

class TiskavarTest : public ProgramTest
{
protected:
    TiskavarTest() : ProgramTest("Tiskavar") {}
};
