// The entry function of every program; the build names the scene class.
#include DEMO_APP_HEADER
#include "App/EntryPoint.h"

int main(int, char**)
{
    return runApplication<DEMO_APP_CLASS>();
}
