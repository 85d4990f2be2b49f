#pragma once

#include "Input.h"

#include <random>
#include <vector>

namespace soak
{

// A user at the keyboard and the mouse with no plan: flies, looks around, clicks, and uses every command
// key but the two that end the session or write files (Escape, Print Screen). One act() a frame; keys
// are held for a few acts, some of them together.
class RandomUser
{
public:
    RandomUser(const e2e::Input& input, unsigned seed);
    ~RandomUser();

    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    void act();
    // Lets go of every key and button still held.
    void releaseAll();
    long inputs() const { return mInputs; }

private:
    struct Held
    {
        e2e::KeySym key;
        int actsLeft;
    };

    void pressSomeKey();
    void moveTheMouse();
    void pressSomeButton();
    void releaseDueKeys();

    const e2e::Input& mInput;
    std::mt19937 mRandom;
    std::vector<Held> mHeld;
    unsigned mButtonHeld = 0;
    long mInputs = 0;
};

} // namespace soak
