/*
 * Hands each input event to the listeners in the order of the constructor's list and stops at the
 * first one that returns true. Key and button events go through pass; mouseMoved has a loop of its
 * own, as it may offer two events to each listener. The chain holds plain pointers and deletes
 * none, so the listeners must outlive their use here.
 */
#include "Input/InputChain.h"

InputChain::InputChain(std::initializer_list<OgreBites::InputListener*> listeners)
{
    for (OgreBites::InputListener* listener : listeners)
        if (listener)
            mListeners.push_back(listener);
}

template <class Event>
void InputChain::pass(bool (OgreBites::InputListener::*heard)(const Event&), const Event& evt) const
{
    for (OgreBites::InputListener* listener : mListeners)
        if ((listener->*heard)(evt))
            return;
}

void InputChain::keyPressed(const OgreBites::KeyboardEvent& evt) const
{
    pass(&OgreBites::InputListener::keyPressed, evt);
}

void InputChain::keyReleased(const OgreBites::KeyboardEvent& evt) const
{
    pass(&OgreBites::InputListener::keyReleased, evt);
}

void InputChain::mouseMoved(const OgreBites::MouseMotionEvent& motion,
                            const OgreBites::MouseWheelEvent* wheel) const
{
    for (OgreBites::InputListener* listener : mListeners)
    {
        bool taken = listener->mouseMoved(motion);
        // The wheel call stands left of the ||, so a listener that took the move still gets the
        // wheel.
        if (wheel)
            taken = listener->mouseWheelRolled(*wheel) || taken;
        if (taken)
            return;
    }
}

void InputChain::mousePressed(const OgreBites::MouseButtonEvent& evt) const
{
    pass(&OgreBites::InputListener::mousePressed, evt);
}

void InputChain::mouseReleased(const OgreBites::MouseButtonEvent& evt) const
{
    pass(&OgreBites::InputListener::mouseReleased, evt);
}
