#pragma once

#include <OgreInput.h>

#include <initializer_list>
#include <vector>

// The listeners that hear the keyboard and the mouse, in the order in which they hear them: an event goes
// down the chain until a listener takes it. Routing only: what an event does is each listener's.
class InputChain
{
public:
    InputChain() = default;
    // A null listener, one that a run does without, is left out.
    explicit InputChain(std::initializer_list<OgreBites::InputListener*> listeners);

    void keyPressed(const OgreBites::KeyboardEvent& evt) const;
    void keyReleased(const OgreBites::KeyboardEvent& evt) const;
    // A turn of the wheel comes with a move and goes with it, to each listener that the move reaches.
    void mouseMoved(const OgreBites::MouseMotionEvent& motion, const OgreBites::MouseWheelEvent* wheel) const;
    void mousePressed(const OgreBites::MouseButtonEvent& evt) const;
    void mouseReleased(const OgreBites::MouseButtonEvent& evt) const;

private:
    template <class Event>
    void pass(bool (OgreBites::InputListener::*heard)(const Event&), const Event& evt) const;

    std::vector<OgreBites::InputListener*> mListeners;
};
