// The window side of the window thread's loop: creates the window and the kit, waits for input, redraws.
#pragma once

#include "SYMI/CTokenRef.h"

struct PegCapture;
struct PegRect;

namespace UUII {

// Owned by the window thread from `startWinLoop` on; every operation but
// `wake` and `captureRoot` runs on the window thread.
class IUUIWinMsgAdapter {
public:
    IUUIWinMsgAdapter() = default;
    virtual ~IUUIWinMsgAdapter();

    IUUIWinMsgAdapter(const IUUIWinMsgAdapter&) = delete;
    IUUIWinMsgAdapter& operator=(const IUUIWinMsgAdapter&) = delete;

    virtual void copyScreenToClipboard() = 0;
    // Default: releases the token at once.
    virtual void prepareTerminate(SYMI::CTokenRef token);
    // Creates the window and the kit, releases the token, runs the kit's loop.
    virtual void createWindowAndRun(SYMI::CTokenRef token) = 0;
    // Any thread (with the thread's adapter lock held): ends `waitForInput`.
    virtual void wake() = 0;
    // Redraws what was invalidated. Default: the widgets' dirty rectangle,
    // then the kit's drawing pass.
    virtual void idle();
    // Whether `idle` has something to draw. Default: a dirty rectangle of the
    // widgets or an invalid region of the kit's screen.
    virtual bool hasPendingRedraw() const;
    // Waits for a framework event or window input, handling the input.
    virtual void waitForInput() = 0;
    // Any thread (with the thread's adapter lock held): a copy of the whole
    // window as shown (the machine's screen may be only a part of it); false
    // when there is no window.
    virtual bool captureRoot(PegCapture& out) = 0;
    // Any thread (with the adapter lock held): the whole window's rectangle;
    // false when there is no window.
    virtual bool getRootRect(PegRect& rect) = 0;
};

}  // namespace UUII
