/*
 * Ends events through the virtual `dispose`, so an embedded event can hand itself back.
 */
#include "oxf/OMEvent.h"

OMEvent::OMEvent(OMEventId id, OMReactive* destination) : m_id(id), m_destination(destination)
{
}

OMEvent::~OMEvent() = default;

void OMEvent::release(OMEvent* event)
{
    if (event != nullptr && event->isDeleteAfterConsume()) {
        event->dispose();
    }
}
