// Preloaded into the processes of the sanitized test run: a dlclose that keeps every library loaded until
// the process ends. The engine unloads its plug-ins when it shuts down, and with its render system Mesa's
// driver goes too; the pointers that those libraries held to what they allocated go with them, and
// LeakSanitizer, which checks at exit, would report all of that as leaked, in modules it can no longer
// name. Kept loaded, what they still hold counts as held; what nothing holds is still reported.
extern "C" int dlclose(void*)
{
    return 0;
}
