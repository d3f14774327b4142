// The root of the kit's object tree: routes kit messages, runs the message loop and the drawing pass.
#pragma once

#include "kit/PegThing.h"

#include <span>
#include <vector>

// Pointer and gesture messages without a target go to the object that
// captured the pointer, else to the object under the point; key messages go
// to the input focus (the manager when none). A message an object does not
// handle is offered to its parents. Objects are destroyed through the
// manager: they are unlinked and forgotten (capture, focus, queued messages,
// timers) at once and deleted after the message being handled; inside a
// modal loop (a message handler that runs the loop again) after the inner
// message, unless it holds what an outer message is delivered to or a
// running modal dialog, which it then waits for.
class PegPresentationManager : public PegThing {
public:
    explicit PegPresentationManager(const PegRect& rect);
    ~PegPresentationManager() override;

    // The kit's message loop: pops and dispatches until the queue gives no
    // more or an exit message (type 21) comes. Answers the exit's data word.
    int execute();
    // Routes one message.
    void dispatch(const PegMessage& message);
    // One drawing pass over the screen's invalid region (nothing when none).
    void redraw();
    // One drawing pass over `parts` and the screen's invalid region, each
    // drawn on its own; the flush shows the rectangle around them.
    void redraw(std::span<const PegRect> parts);

    void destroy(PegThing* thing);
    // A running modal dialog: kept, with whatever holds it, while it runs;
    // the release ends the hold of the innermost one.
    void holdRunning(PegThing* thing);
    void releaseRunning();
    // Clears every reference the manager holds to `thing` (its destructor calls it).
    void forget(const PegThing* thing);
    // The same for a thing being deleted, which is no longer in use either.
    void forgetDeleted(const PegThing* thing);

    // Captures count: an object that captures the pointer again holds it
    // until it released it as often (or all at once). Another object's
    // capture takes the pointer from the holder.
    void capturePointer(PegThing* thing);
    void releasePointer(PegThing* thing);
    void releaseAllCaptures(PegThing* thing);
    int getCaptureCount() const { return m_captureCount; }
    PegThing* getPointerOwner() const { return m_pointerOwner; }
    void setInputFocus(PegThing* thing) { m_focus = thing; }
    PegThing* getInputFocus() const { return m_focus; }

    int message(const PegMessage& message) override;
    void draw(const PegRect& invalid) override;

    // The background colour drawn under every object.
    void setBackground(PegColor color) { m_background = color; }

private:
    void deliver(PegThing* thing, const PegMessage& message);
    // Deletes the destroyed objects that hold nothing in use (all of them
    // when `all`).
    void deletePending(bool all);
    // Whether `thing` is or holds an object in use: a target of an
    // unfinished dispatch or a running modal dialog.
    bool holdsInUse(const PegThing* thing) const;
    // Pointer moves without a capture: exit (20) to the object the pointer
    // left, enter (19) to the one it reached.
    void trackPointer(PegThing* under);

    PegThing* m_pointerOwner{nullptr};
    int m_captureCount{0};
    PegThing* m_pointerOver{nullptr};
    PegThing* m_focus{nullptr};
    std::vector<PegThing*> m_pendingDelete;
    std::vector<const PegThing*> m_inUse;
    PegColor m_background{0xFFFFFF};
    int m_dispatchDepth{0};
    bool m_exitRequested{false};
};
