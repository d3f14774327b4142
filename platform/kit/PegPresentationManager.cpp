/*
 * Takes messages from the queue, picks a receiver for each and offers it up the parent chain until
 * an object answers non-zero. Handlers may destroy objects while this runs: `destroy` unlinks them
 * at once, and `deletePending` frees them after a dispatch unless `m_inUse` still needs them.
 * Capture, hover and focus are plain pointers that own nothing, so `forget` must clear them before
 * an object goes. Drawing is a pass on the shared screen that paints the background and then the
 * tree, part by part.
 */
#include "kit/PegPresentationManager.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"

#include <algorithm>

namespace {

// The gesture types are tested as a range, so a type numbered between its ends counts as a pointer
// message too; the same goes for the editing types below.
bool isPointerType(std::uint16_t type)
{
    return type == PegMsg::kPointerMove || type == PegMsg::kPointerDown || type == PegMsg::kPointerUp ||
           (type >= PegMsg::kZoomBegin && type <= PegMsg::kTwoFingerTap);
}

bool isKeyType(std::uint16_t type)
{
    return type == PegMsg::kKeyDown || type == PegMsg::kKeyUp || (type >= PegMsg::kCut && type <= PegMsg::kPaste);
}

}  // namespace

PegPresentationManager::PegPresentationManager(const PegRect& rect) : PegThing(rect)
{
    // The root is the displayed tree: what is added to it is shown.
    addStatus(kStatusShown);
}

PegPresentationManager::~PegPresentationManager()
{
    // Nothing is being delivered any more, so even objects marked as in use are deleted.
    deletePending(true);
    // The children tell the presentation manager of their end: they go
    // while it is still one.
    destroyChildren();
}

int PegPresentationManager::execute()
{
    m_exitRequested = false;
    PegMessage message;
    while (!m_exitRequested && messageQueue() != nullptr && messageQueue()->pop(message)) {
        // An exit for nobody or for the manager ends this loop alone, with its data word. One
        // addressed to another object is dispatched like any message; if it climbs to the manager
        // unhandled, `message` sets the flag and the loop ends with 0.
        if (message.type == PegMsg::kExit && (message.target == nullptr || message.target == this)) {
            return message.data;
        }
        dispatch(message);
    }
    return 0;
}

void PegPresentationManager::dispatch(const PegMessage& message)
{
    // Raised before any handler can run, enter and exit included, so that `destroy` called from
    // one queues the object instead of deleting it.
    ++m_dispatchDepth;
    PegThing* target = message.target;
    if (target == nullptr) {
        if (isPointerType(message.type)) {
            if (m_pointerOwner != nullptr) {
                target = m_pointerOwner;
            } else {
                // Null when the point lies outside the root; the manager itself then receives the
                // message.
                target = findUnder(message.point);
                if (message.type == PegMsg::kPointerMove) {
                    trackPointer(target);
                }
            }
        } else if (isKeyType(message.type)) {
            target = m_focus;
        }
    }
    PegThing* const receiver = target != nullptr ? target : this;
    // A handler may run the message loop again. This entry keeps the inner dispatches from
    // deleting the receiver or a parent of it while the outer delivery still uses them.
    m_inUse.push_back(receiver);
    deliver(receiver, message);
    m_inUse.pop_back();
    --m_dispatchDepth;
    // Runs after the receiver's entry is gone, so an object that destroyed itself in its own
    // handler can be deleted here.
    deletePending(false);
}

void PegPresentationManager::deliver(PegThing* thing, const PegMessage& message)
{
    // The parent is read after the handler returns: an object that was unlinked and answered 0
    // ends the climb.
    for (PegThing* current = thing; current != nullptr; current = current->getParent()) {
        if (current == this) {
            // The parameter hides the method's name, so the class name is needed for the call.
            PegPresentationManager::message(message);
            return;
        }
        if (current->message(message) != 0) {
            return;
        }
    }
}

int PegPresentationManager::message(const PegMessage& message)
{
    switch (message.type) {
    case PegMsg::kDraw:
        invalidate();
        redraw();
        return 1;
    case PegMsg::kExit:
        m_exitRequested = true;
        return 1;
    case PegMsg::kDestroy:
        // The source object travels in the target field of a destroy message addressed to us.
        return 1;
    // The base class is not asked, so show, hide and size messages that reach the root change
    // nothing there.
    default:
        return 0;
    }
}

void PegPresentationManager::redraw()
{
    redraw(std::span<const PegRect>());
}

void PegPresentationManager::redraw(std::span<const PegRect> parts)
{
    L32Screen* const shown = screen();
    if (shown == nullptr) {
        return;
    }
    // What the kit invalidated itself is one more part.
    const bool invalidated = shown->getInvalidCount() > 0;
    // Copied before the parts are added, because `invalidate` widens the screen's region. Two
    // small parts in opposite corners are thus painted as two small areas, although the region to
    // be flushed spans both.
    const PegRect invalid = shown->getInvalidRect();
    for (const PegRect& part : parts) {
        shown->invalidate(part);
    }
    // Still zero when every part lies off the screen: no pass is opened and nothing is flushed.
    if (shown->getInvalidCount() == 0) {
        return;
    }
    shown->beginDraw();
    // Each pixel is painted from the background up, so a pixel in two parts
    // comes out the same.
    const auto drawPart = [&](const PegRect& part) {
        const PegRect onScreen = part.intersect(shown->getRect());
        if (!onScreen.isEmpty()) {
            shown->setClip(onScreen);
            draw(onScreen);
        }
    };
    if (invalidated) {
        drawPart(invalid);
    }
    for (const PegRect& part : parts) {
        drawPart(part);
    }
    shown->endDraw();
}

void PegPresentationManager::draw(const PegRect& invalid)
{
    if (L32Screen* const shown = screen()) {
        PegBrush brush;
        brush.fillColor = m_background;
        brush.flags = PegBrush::kFill;
        brush.width = 0;
        shown->rectangle(getRect().intersect(invalid), brush);
    }
    drawChildren(invalid);
}

void PegPresentationManager::destroy(PegThing* thing)
{
    // A second destroy of an object already waiting is ignored; it would otherwise be deleted
    // twice.
    if (thing == nullptr || thing == this ||
        std::find(m_pendingDelete.begin(), m_pendingDelete.end(), thing) != m_pendingDelete.end()) {
        return;
    }
    // Removal comes first because the object's area can be invalidated only while it hangs in the
    // tree. Its own children stay linked to it, which `forget` needs to find a capture or focus
    // inside it.
    if (thing->getParent() != nullptr) {
        thing->getParent()->remove(thing);
    }
    forget(thing);
    if (messageQueue() != nullptr) {
        messageQueue()->purge(thing);
        messageQueue()->killTimer(thing, 0);
    }
    if (m_dispatchDepth > 0) {
        m_pendingDelete.push_back(thing);
    } else {
        delete thing;
    }
}

void PegPresentationManager::forget(const PegThing* thing)
{
    if (thing == nullptr) {
        return;
    }
    // A forgotten parent takes its children's capture and focus with it.
    auto within = [thing](const PegThing* candidate) {
        for (const PegThing* current = candidate; current != nullptr; current = current->getParent()) {
            if (current == thing) {
                return true;
            }
        }
        return false;
    };
    if (m_pointerOwner != nullptr && within(m_pointerOwner)) {
        m_pointerOwner->removeStatus(kStatusHasCapture);
        m_pointerOwner = nullptr;
        // The count belongs to the owner and is cleared with it, so the next capture starts
        // afresh.
        m_captureCount = 0;
    }
    if (m_pointerOver != nullptr && within(m_pointerOver)) {
        m_pointerOver = nullptr;
    }
    if (m_focus != nullptr && within(m_focus)) {
        m_focus = nullptr;
    }
}

void PegPresentationManager::capturePointer(PegThing* thing)
{
    if (thing == nullptr) {
        return;
    }
    if (m_pointerOwner == thing) {
        ++m_captureCount;
        return;
    }
    // The former holder loses all its captures at once; its later releases are ignored because it
    // is no longer the owner.
    if (m_pointerOwner != nullptr) {
        m_pointerOwner->removeStatus(kStatusHasCapture);
    }
    m_pointerOwner = thing;
    m_captureCount = 1;
    thing->addStatus(kStatusHasCapture);
}

void PegPresentationManager::releasePointer(PegThing* thing)
{
    if (m_pointerOwner != thing || thing == nullptr) {
        return;
    }
    // After two captures by the same object the first release leaves 1 and keeps the pointer; the
    // second reaches 0 and frees it.
    if (--m_captureCount <= 0) {
        releaseAllCaptures(thing);
    }
}

void PegPresentationManager::releaseAllCaptures(PegThing* thing)
{
    if (m_pointerOwner != thing || thing == nullptr) {
        return;
    }
    thing->removeStatus(kStatusHasCapture);
    m_pointerOwner = nullptr;
    m_captureCount = 0;
}

void PegPresentationManager::trackPointer(PegThing* under)
{
    if (under == m_pointerOver) {
        return;
    }
    PegThing* const left = m_pointerOver;
    // Set before the exit message goes out: if that handler destroys the object just reached,
    // `forget` clears this field and the test below drops the enter message.
    m_pointerOver = under;
    if (left != nullptr && left != this) {
        left->message(PegMessage(PegMsg::kPointerExit, left));
    }
    if (under != nullptr && under != this && m_pointerOver == under) {
        under->message(PegMessage(PegMsg::kPointerEnter, under));
    }
}

// Holds share one stack with the receivers of running dispatches, so each hold must be released
// before the dispatch around it ends.
void PegPresentationManager::holdRunning(PegThing* thing)
{
    m_inUse.push_back(thing);
}

void PegPresentationManager::releaseRunning()
{
    // The messages of the dialog's loop have all been dispatched: its entry
    // is the last (null when the dialog was deleted meanwhile).
    if (!m_inUse.empty()) {
        m_inUse.pop_back();
    }
}

void PegPresentationManager::forgetDeleted(const PegThing* thing)
{
    forget(thing);
    // The entry is blanked, not erased: every dispatch and dialog later pops one entry, and the
    // positions must still match.
    std::replace(m_inUse.begin(), m_inUse.end(), thing, static_cast<const PegThing*>(nullptr));
}

bool PegPresentationManager::holdsInUse(const PegThing* thing) const
{
    for (const PegThing* used : m_inUse) {
        // Walks up from the used object, so a parent of it counts as holding it. Blanked entries
        // are passed over.
        for (const PegThing* current = used; current != nullptr; current = current->getParent()) {
            if (current == thing) {
                return true;
            }
        }
    }
    return false;
}

void PegPresentationManager::deletePending(bool all)
{
    // A deletion may destroy more: the list is looked through again until
    // nothing it holds can go.
    for (bool deleted = true; deleted;) {
        deleted = false;
        for (std::size_t i = m_pendingDelete.size(); i-- > 0;) {
            // A destructor run by the delete below may change the list, so the index is checked
            // again before use.
            if (i >= m_pendingDelete.size()) {
                continue;
            }
            PegThing* const thing = m_pendingDelete[i];
            if (!all && holdsInUse(thing)) {
                continue;
            }
            // Taken off the list before the delete, so that a pass started from its destructor
            // does not meet it again.
            m_pendingDelete.erase(m_pendingDelete.begin() + static_cast<std::ptrdiff_t>(i));
            delete thing;
            deleted = true;
        }
    }
}
