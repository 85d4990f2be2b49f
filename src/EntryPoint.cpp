/*
 * Reports a failure for both of runApplication's handlers and supplies their exit status.
 */
#include "EntryPoint.h"

#include <iostream>

int reportFailure(const char* description)
{
    std::cerr << "An exception has occured: " << description << std::endl;
    return 1;
}
