// The kit object: a rectangle in the object tree that takes kit messages and draws itself.
#pragma once

#include "kit/PegMessage.h"
#include "kit/PegTypes.h"

#include <cstdint>

class L32Screen;
class PegMessageQueue;
class PegPresentationManager;

// Objects form a tree under the presentation manager; later children lie
// above earlier ones. A parent owns its children: deleting it deletes them.
// Changes never draw: they invalidate a rectangle, which the presentation
// manager redraws in its drawing pass.
class PegThing {
public:
    // Cursor word bit: show the hand cursor over this object or its children.
    static constexpr std::uint16_t kHandCursor = 0x100;

    explicit PegThing(const PegRect& rect = PegRect(), std::uint16_t id = 0);
    virtual ~PegThing();

    PegThing(const PegThing&) = delete;
    PegThing& operator=(const PegThing&) = delete;

    // Appends `child` on top of the others (taking it from its old parent).
    void add(PegThing* child);
    // Unlinks `child` (not deleted); answers it, or null when it is not a child.
    PegThing* remove(PegThing* child);
    PegThing* getParent() const { return m_parent; }
    PegThing* getFirstChild() const { return m_firstChild; }
    PegThing* getNext() const { return m_next; }
    // The top-most descendant (or this object) under `point`, null when the
    // point is outside.
    PegThing* findUnder(PegPoint point);
    // True when the object hangs in the presentation manager's tree.
    bool isVisible() const;

    const PegRect& getRect() const { return m_rect; }
    // Moves or resizes; invalidates the old and the new place.
    void resize(const PegRect& rect);
    // The rectangle the object may draw in: its own within its parents'.
    PegRect getClip() const;
    // Where the object's content goes (inside its frame); an object without
    // a frame of its own answers its whole rectangle.
    virtual PegRect getClientRect() const { return m_rect; }
    std::uint16_t getId() const { return m_id; }
    std::uint16_t getCursorWord() const { return m_cursorWord; }
    void setCursorWord(std::uint16_t word) { m_cursorWord = word; }

    // Marks the object's rectangle (or a part) for the next drawing pass.
    void invalidate();
    void invalidate(const PegRect& rect);

    // Handles a kit message; answers 0 when it did not (the presentation
    // manager then offers it to the parent).
    virtual int message(const PegMessage& message);
    // Draws the object within `invalid` on the screen; the default draws
    // the children.
    virtual void draw(const PegRect& invalid);

    void setTimer(std::uint16_t id, std::int32_t ticks, std::int32_t reload);
    void killTimer(std::uint16_t id);

    // The kit's process-wide objects (null when none is installed).
    static L32Screen* screen() { return s_screen; }
    static PegPresentationManager* presentation() { return s_presentation; }
    static PegMessageQueue* messageQueue() { return s_queue; }
    static void setScreen(L32Screen* screen) { s_screen = screen; }
    static void setPresentation(PegPresentationManager* presentation) { s_presentation = presentation; }
    static void setMessageQueue(PegMessageQueue* queue) { s_queue = queue; }

protected:
    // Unlinks and deletes every child; a derived class whose children must
    // still see it whole calls it from its own destructor.
    void destroyChildren();
    void drawChildren(const PegRect& invalid);

private:
    void unlink();

    PegRect m_rect;
    std::uint16_t m_id{0};
    std::uint16_t m_cursorWord{0};
    PegThing* m_parent{nullptr};
    PegThing* m_firstChild{nullptr};
    PegThing* m_next{nullptr};

    static L32Screen* s_screen;
    static PegPresentationManager* s_presentation;
    static PegMessageQueue* s_queue;
};
