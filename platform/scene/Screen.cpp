/*
 * Answers the screen's size and safe area by asking the current host on every call.
 */
#include "platform/scene/Screen.h"

#include "platform/host/Host.h"

namespace tarsel {

Vec2 Screen::Size() { return Host::Current().ScreenSize(); }

Rect Screen::SafeArea() { return Host::Current().SafeArea(); }

}  // namespace tarsel
