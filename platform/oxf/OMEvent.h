// The framework event: a 16-bit id, a destination and the keep mark.
#pragma once

#include <cstdint>

class OMReactive;

using OMEventId = std::uint16_t;

// Ids the framework uses itself. Component events use their blocks below
// `OMFirstTriggeredOperationId`; triggered operations use the ids from there up
// to `OMLastUserEventId`.
constexpr OMEventId OMFirstTriggeredOperationId = 31000;
constexpr OMEventId OMLastUserEventId = 0xFFEF;
constexpr OMEventId OMNullEventId = 0xFFFF;     // null transitions and completion
constexpr OMEventId OMTimeoutEventId = 0xFFFE;  // a scheduled time-out expired
static_assert(OMFirstTriggeredOperationId < OMLastUserEventId);

class OMEvent {
public:
    explicit OMEvent(OMEventId id = 0, OMReactive* destination = nullptr);
    virtual ~OMEvent();

    OMEvent(const OMEvent&) = delete;
    OMEvent& operator=(const OMEvent&) = delete;

    OMEventId getId() const { return m_id; }
    void setId(OMEventId id) { m_id = id; }
    OMReactive* getDestination() const { return m_destination; }
    void setDestination(OMReactive* destination) { m_destination = destination; }

    // Events are destroyed after they were handled (or refused) unless marked
    // to keep; a kept event belongs to whoever marked it.
    bool isDeleteAfterConsume() const { return m_deleteAfterConsume; }
    void setDeleteAfterConsume(bool deleteIt) { m_deleteAfterConsume = deleteIt; }

    bool isTimeout() const { return m_id == OMTimeoutEventId; }
    bool isNull() const { return m_id == OMNullEventId; }
    bool isTriggeredOperation() const { return m_id >= OMFirstTriggeredOperationId && m_id <= OMLastUserEventId; }
    // The is-type-of test of the event classes: true for the class's own id.
    virtual bool isTypeOf(OMEventId id) const { return id == m_id; }

    // True for an event whose handling may wait until its thread wakes for
    // something else (a display that is drawn once a frame anyway): a loop
    // that also waits for other input need not be woken for it at once. The
    // event keeps its place in the queue, and so its order.
    virtual bool isDeferrable() const { return false; }

    // Explicit class name for traces (never a compiler type name).
    virtual const char* getClassName() const { return "OMEvent"; }

    // Destroys the event when it is marked for deletion.
    static void release(OMEvent* event);

protected:
    // How `release` ends an event: the default deletes it. An event that
    // lives inside another object hands itself back to that object instead.
    virtual void dispose() { delete this; }

private:
    OMEventId m_id;
    bool m_deleteAfterConsume{true};
    OMReactive* m_destination;
};
