#pragma once

// The X types that the driver's interface needs, without Xlib's header and its macros (None, Bool,
// Status, ...), which clash with names of other libraries such as GoogleTest.
struct _XDisplay;

namespace e2e
{
using XDisplay = ::_XDisplay;
using WindowId = unsigned long; // an XID
using KeySym = unsigned long;   // an XK_ value of <X11/keysym.h>
} // namespace e2e
