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
    // Status word bits.
    static constexpr std::uint16_t kStatusShown = 0x0001;
    static constexpr std::uint16_t kStatusSelectable = 0x0004;
    static constexpr std::uint16_t kStatusEnabled = 0x0400;
    static constexpr std::uint16_t kStatusHasCapture = 0x0800;
    // A window that keeps the windows beside it shown under a dialog (when
    // it is the front child of their parent).
    static constexpr std::uint16_t kStatusKeepsWindows = 0x2000;
    // A dialog window: the windows it covered are shown again down to the
    // next dialog when it goes.
    static constexpr std::uint16_t kStatusDialog = 0x4000;
    static constexpr std::uint16_t kStatusOrdered = 0x8000;
    // Style word bit: a button acts when pressed, not when released.
    static constexpr std::uint16_t kStyleActOnPress = 0x0008;
    // Signal mask bit of the "clicked" signal (signal 8).
    static constexpr std::uint16_t kSignalClicked = 0x0100;
    static constexpr std::uint16_t kSignalClickedNumber = 8;
    // Type byte of the toolkit's widgets (the letter P).
    static constexpr std::uint8_t kTypeWidget = 80;

    explicit PegThing(const PegRect& rect = PegRect(), std::uint16_t id = 0);
    virtual ~PegThing();

    PegThing(const PegThing&) = delete;
    PegThing& operator=(const PegThing&) = delete;

    // Appends `child` on top of the others (taking it from its old parent);
    // a child that joins the displayed tree gets the show message. Without
    // `draw` nothing is invalidated. Containers that place their children
    // elsewhere (a grid with a scroll host) override it.
    // While a dialog among the children holds the front (`holdsTheFront`: it
    // waits for its answer, or it is a pop-up that hides what it covers), a
    // child that is no dialog goes under the back-most such dialog instead,
    // hidden like the windows that dialog covers: the dialog stays in front
    // (a window built meanwhile, as an area's window after an area switch,
    // shows when the dialogs above it go). Under a dialog that hides nothing
    // (`hidesWhatItCovers`) the child is shown at once, behind the dialog.
    virtual void add(PegThing* child, bool draw = true);
    // Unlinks `child` (not deleted); answers it, or null when it is not a
    // child. A shown child gets the hide message.
    virtual PegThing* remove(PegThing* child, bool draw = true);
    // The front child (the last added: it lies on top), or null.
    PegThing* getFrontChild() const;
    PegThing* getParent() const { return m_parent; }
    PegThing* getFirstChild() const { return m_firstChild; }
    PegThing* getNext() const { return m_next; }
    // The top-most descendant (or this object) under `point`, null when the
    // point is outside.
    PegThing* findUnder(PegPoint point);
    // True when the object hangs in the presentation manager's tree.
    bool isVisible() const;
    // True while the object is part of the displayed tree (status bit
    // `kStatusShown`): set by the show message (8) an object gets when it or
    // an ancestor is added to the displayed tree, cleared by the hide
    // message (7) when it is taken out.
    bool isShown() const { return (m_status & kStatusShown) != 0; }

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
    std::uint8_t getType() const { return m_type; }
    void setType(std::uint8_t type) { m_type = type; }
    std::uint16_t getStyle() const { return m_style; }
    void setStyle(std::uint16_t style) { m_style = style; }
    std::uint16_t getStatus() const { return m_status; }
    void addStatus(std::uint16_t bits) { m_status = static_cast<std::uint16_t>(m_status | bits); }
    void removeStatus(std::uint16_t bits) { m_status = static_cast<std::uint16_t>(m_status & ~bits); }
    std::uint16_t getSignals() const { return m_signals; }
    void setSignals(std::uint16_t mask) { m_signals = mask; }
    // The message type of signal `signal` of an object with id `id`.
    static constexpr std::uint16_t signalType(std::uint16_t id, std::uint16_t signal)
    {
        return static_cast<std::uint16_t>(128 + id * 16 + signal);
    }

    // Pointer capture through the presentation manager: each capture counts;
    // `releasePointer` gives one back, `releaseAllCaptures` every one.
    void capturePointer();
    void releasePointer();
    void releaseAllCaptures();
    bool hasCapture() const { return (m_status & kStatusHasCapture) != 0; }

    // Marks the object's rectangle (or a part) for the next drawing pass.
    void invalidate();
    void invalidate(const PegRect& rect);

    // True while the object runs its modal execution (a dialog waiting for
    // its answer).
    virtual bool isExecuting() const { return false; }
    // True while the object stays in front of the windows added to its
    // parent after it (see `add`): by default while it runs its modal
    // execution.
    virtual bool holdsTheFront() const { return isExecuting(); }
    // True when the windows behind the object stay hidden while it holds the
    // front; false for one that lets them be seen (a see-through overlay):
    // a window added under it is shown there.
    virtual bool hidesWhatItCovers() const { return true; }

    // Handles a kit message; answers 0 when it did not (the presentation
    // manager then offers it to the parent). The base handles show and hide
    // (the shown bit, passed on to the children) and size (resize to the
    // message's rectangle).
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
    // Sets the rectangle without invalidating anything.
    void setRect(const PegRect& rect) { m_rect = rect; }
    // Unlinks and deletes every child; a derived class whose children must
    // still see it whole calls it from its own destructor.
    void destroyChildren();
    void drawChildren(const PegRect& invalid);

private:
    void unlink();
    // The back-most child that is a dialog holding the front, or null.
    PegThing* backmostFrontDialog() const;
    // A child just linked: shown when this object is, invalidated with `draw`.
    void showAdded(PegThing* child, bool draw);

    PegRect m_rect;
    std::uint16_t m_id{0};
    std::uint16_t m_cursorWord{0};
    std::uint16_t m_style{0};
    std::uint16_t m_status{0};
    std::uint16_t m_signals{0};
    std::uint8_t m_type{0};
    PegThing* m_parent{nullptr};
    PegThing* m_firstChild{nullptr};
    PegThing* m_next{nullptr};

    static L32Screen* s_screen;
    static PegPresentationManager* s_presentation;
    static PegMessageQueue* s_queue;
};
