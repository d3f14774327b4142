// What the window needs to know of the application that fills it.
#pragma once

#include "kit/PegTypes.h"

class PegThing;

namespace UUII {

class IUUIWindowManager {
public:
    IUUIWindowManager() = default;
    virtual ~IUUIWindowManager();

    IUUIWindowManager(const IUUIWindowManager&) = delete;
    IUUIWindowManager& operator=(const IUUIWindowManager&) = delete;

    // The window's caption, or null for the system's version text.
    virtual const char* caption() = 0;
    virtual void screenSize(int& width, int& height) = 0;
    // The kit object whose rectangle is the screen.
    virtual PegThing* rootWidget() = 0;
    virtual PegThing* popupParent() = 0;
    // Called once the window exists.
    virtual void windowCreated() = 0;
    // Whether a press from outside the window (a host's tap, an injected
    // message, a script's click) may reach the window at `point`; the rest
    // takes only the window's own pointer. Window thread.
    virtual bool takesOutsideTouchAt(const PegPoint& point);
};

}  // namespace UUII
