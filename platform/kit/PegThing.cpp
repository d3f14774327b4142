/*
 * Keeps the tree of kit objects: each parent owns a linked list of children, ordered from back to
 * front. Drawing follows that order, and hit testing lets the last match win. Adding and removing
 * send show and hide messages, which spread down the tree and keep the shown status in step. The
 * screen, manager and queue are static pointers shared by all objects; the methods here test them
 * for null, so objects also work before these are set.
 */
#include "kit/PegThing.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

L32Screen* PegThing::s_screen{nullptr};
PegPresentationManager* PegThing::s_presentation{nullptr};
PegMessageQueue* PegThing::s_queue{nullptr};

PegThing::PegThing(const PegRect& rect, std::uint16_t id) : m_rect(rect), m_id(id)
{
}

PegThing::~PegThing()
{
    destroyChildren();
    // Only an object deleted while still linked gets here with a parent. It must invalidate its
    // area before unlinking, since it counts as visible only through its parents.
    if (m_parent != nullptr) {
        invalidate();
        unlink();
    }
    // When the manager itself is being destroyed, its own fields are already gone by now and must
    // not be used.
    if (s_presentation != nullptr && s_presentation != this) {
        s_presentation->forgetDeleted(this);
    }
    if (s_queue != nullptr) {
        s_queue->killTimer(this, 0);
        s_queue->purge(this);
    }
}

void PegThing::destroyChildren()
{
    while (m_firstChild != nullptr) {
        PegThing* child = m_firstChild;
        // Unlinking moves `m_firstChild` on, which is what ends the loop.
        child->unlink();
        delete child;
    }
}

// The child becomes this object's to delete. If it has another parent it is removed there first,
// so it gets a hide message before it is shown here.
void PegThing::add(PegThing* child, bool draw)
{
    if (child == nullptr || child == this) {
        return;
    }
    if (child->m_parent != nullptr) {
        child->m_parent->remove(child, draw);
    }
    child->m_parent = this;
    child->m_next = nullptr;
    // An ordinary child may not cover a dialog that holds the front, so it goes in just behind the
    // backmost one: with list, button and dialog present, a new label gives list, button, label,
    // dialog.
    if (PegThing* const dialog = (child->m_status & kStatusDialog) == 0 ? backmostFrontDialog() : nullptr) {
        PegThing** link = &m_firstChild;
        while (*link != dialog) {
            link = &(*link)->m_next;
        }
        child->m_next = dialog;
        *link = child;
        // Behind a dialog that hides what it covers, the child is linked but gets no show message
        // and no invalidation here.
        if (!dialog->hidesWhatItCovers()) {
            showAdded(child, draw);
        }
        return;
    }
    if (m_firstChild == nullptr) {
        m_firstChild = child;
    } else {
        PegThing* last = m_firstChild;
        while (last->m_next != nullptr) {
            last = last->m_next;
        }
        last->m_next = child;
    }
    showAdded(child, draw);
}

void PegThing::showAdded(PegThing* child, bool draw)
{
    // Under a parent that is not shown the child waits: the parent's own show message passes it on
    // later.
    if (isShown() && !child->isShown()) {
        child->message(PegMessage(PegMsg::kShow, child));
    }
    if (draw) {
        child->invalidate();
    }
}

// Unlinks without deleting, so the child is the caller's afterwards; null when it is not a child
// of this object.
PegThing* PegThing::remove(PegThing* child, bool draw)
{
    if (child == nullptr || child->m_parent != this) {
        return nullptr;
    }
    // Must come before the unlinking, after which the child no longer counts as visible and
    // nothing would be invalidated.
    if (draw) {
        child->invalidate();
    }
    if (child->isShown()) {
        child->message(PegMessage(PegMsg::kHide, child));
    }
    // The hide handler may have moved the child already.
    if (child->m_parent == this) {
        child->unlink();
    }
    return child;
}

PegThing* PegThing::backmostFrontDialog() const
{
    for (PegThing* child = m_firstChild; child != nullptr; child = child->m_next) {
        if ((child->m_status & kStatusDialog) != 0 && child->holdsTheFront()) {
            return child;
        }
    }
    return nullptr;
}

PegThing* PegThing::getFrontChild() const
{
    PegThing* front = m_firstChild;
    while (front != nullptr && front->m_next != nullptr) {
        front = front->m_next;
    }
    return front;
}

void PegThing::unlink()
{
    if (m_parent == nullptr) {
        return;
    }
    // Walks the links themselves rather than the children, so the first child needs no case of its
    // own.
    PegThing** link = &m_parent->m_firstChild;
    while (*link != nullptr && *link != this) {
        link = &(*link)->m_next;
    }
    if (*link == this) {
        *link = m_next;
    }
    m_parent = nullptr;
    m_next = nullptr;
}

// All rectangles share one coordinate system, so the point goes down unchanged. A part of a child
// that sticks out of its parent cannot be hit.
PegThing* PegThing::findUnder(PegPoint point)
{
    if (!m_rect.contains(point)) {
        return nullptr;
    }
    // The last child lies on top: remember the last hit.
    PegThing* hit = nullptr;
    for (PegThing* child = m_firstChild; child != nullptr; child = child->m_next) {
        if (PegThing* found = child->findUnder(point)) {
            hit = found;
        }
    }
    return hit != nullptr ? hit : this;
}

// Tells whether the object hangs under the manager; the shown status plays no part.
bool PegThing::isVisible() const
{
    const PegThing* thing = this;
    while (thing->m_parent != nullptr) {
        thing = thing->m_parent;
    }
    return thing == s_presentation && thing != nullptr;
}

// Invalidates the old area and the new one, so that what was uncovered is redrawn too. Children
// keep their rectangles.
void PegThing::resize(const PegRect& rect)
{
    invalidate();
    m_rect = rect;
    invalidate();
}

PegRect PegThing::getClip() const
{
    PegRect clip = m_rect;
    for (const PegThing* parent = m_parent; parent != nullptr; parent = parent->m_parent) {
        clip = clip.intersect(parent->m_rect);
    }
    return clip;
}

void PegThing::invalidate()
{
    invalidate(m_rect);
}

void PegThing::invalidate(const PegRect& rect)
{
    if (s_screen != nullptr && isVisible()) {
        s_screen->invalidate(rect.intersect(getClip()));
    }
}

int PegThing::message(const PegMessage& message)
{
    switch (message.type) {
    // The status is set before the children are told, and children already shown are skipped. An
    // override that handles the message without calling this leaves its children as they were.
    case PegMsg::kShow:
        addStatus(kStatusShown);
        for (PegThing* child = m_firstChild; child != nullptr; child = child->m_next) {
            if (!child->isShown()) {
                child->message(PegMessage(PegMsg::kShow, child));
            }
        }
        return 1;
    case PegMsg::kHide:
        removeStatus(kStatusShown);
        for (PegThing* child = m_firstChild; child != nullptr; child = child->m_next) {
            if (child->isShown()) {
                child->message(PegMessage(PegMsg::kHide, child));
            }
        }
        return 1;
    case PegMsg::kSize:
        resize(message.rect);
        return 1;
    default:
        return 0;
    }
}

void PegThing::capturePointer()
{
    if (s_presentation != nullptr) {
        s_presentation->capturePointer(this);
    }
}

void PegThing::releasePointer()
{
    if (s_presentation != nullptr) {
        s_presentation->releasePointer(this);
    }
}

void PegThing::releaseAllCaptures()
{
    if (s_presentation != nullptr) {
        s_presentation->releaseAllCaptures(this);
    }
}

void PegThing::draw(const PegRect& invalid)
{
    drawChildren(invalid);
}

void PegThing::drawChildren(const PegRect& invalid)
{
    for (PegThing* child = m_firstChild; child != nullptr; child = child->m_next) {
        if (child->m_rect.overlaps(invalid)) {
            if (s_screen != nullptr) {
                // Set anew for each child, because the one drawn before has left its own clip
                // behind.
                s_screen->setClip(child->getClip().intersect(invalid));
            }
            child->draw(invalid);
        }
    }
    // Gives the object its own clip back, so that it can draw over its children afterwards.
    if (s_screen != nullptr) {
        s_screen->setClip(getClip().intersect(invalid));
    }
}

// Without a queue the request is dropped, and the caller gets no sign of it.
void PegThing::setTimer(std::uint16_t id, std::int32_t ticks, std::int32_t reload)
{
    if (s_queue != nullptr) {
        s_queue->setTimer(this, id, ticks, reload);
    }
}

void PegThing::killTimer(std::uint16_t id)
{
    if (s_queue != nullptr) {
        s_queue->killTimer(this, id);
    }
}
