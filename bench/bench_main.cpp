// A program's framework and scene under the benchmark's schedule; the build names the scene class.
#include DEMO_APP_HEADER
#include "App/EntryPoint.h"
#include "BenchApp.h"

int main(int, char**)
{
    return runApplication<BenchApp<DEMO_APP_CLASS>>();
}
