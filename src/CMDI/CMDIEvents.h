// Event ids and events of the command framework: the command runner's, the completion notifier's and the executer's.
#pragma once

#include "BTI/EventIdBlocks.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>
#include <string>

namespace CMDI {

enum CMDIEventId : OMEventId {
    evCMDIDoExecuteId = 7201,
    evCMDINotifySuccessfulId = 7202,
    evCMDINotifyFailedId = 7203,
    evCMDIWaitForTimeoutId = 7204,
    evCMDICancelTimeoutId = 7205,
    evCMDITerminateId = 7206,
    evCMDISetSessionVariableId = 7207,
    evCMDILockId = 7208,
};

static_assert(BTI::kCMDIEventIds.holds(evCMDIDoExecuteId, evCMDILockId),
              "the ids leave the block of the event-id table");

// Every report is an event of its own, so the notifier pools are as deep as
// the execute pool: two children that end in one turn each get theirs.
MMU_PLAIN_EVENT(evCMDIDoExecute, evCMDIDoExecuteId, 128);
MMU_PLAIN_EVENT(evCMDINotifySuccessful, evCMDINotifySuccessfulId, 128);
MMU_PLAIN_EVENT(evCMDINotifyFailed, evCMDINotifyFailedId, 128);
MMU_PLAIN_EVENT(evCMDICancelTimeout, evCMDICancelTimeoutId, 64);
MMU_PLAIN_EVENT(evCMDITerminate, evCMDITerminateId, 64);
// The grant of a command lock to its next holder.
MMU_PLAIN_EVENT(evCMDILock, evCMDILockId, 8);

// A time-out of `ms` milliseconds is to be armed for the running command.
class evCMDIWaitForTimeout : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evCMDIWaitForTimeout(std::uint32_t ms) : OMEvent(evCMDIWaitForTimeoutId), m_ms(ms) {}
    const char* getClassName() const override { return "evCMDIWaitForTimeout"; }
    std::uint32_t getMs() const { return m_ms; }

private:
    std::uint32_t m_ms{0};
};

// A session variable is to be set from outside the script.
class evCMDISetSessionVariable : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evCMDISetSessionVariable(std::string name, double value)
        : OMEvent(evCMDISetSessionVariableId), m_name(std::move(name)), m_value(value)
    {
    }
    const char* getClassName() const override { return "evCMDISetSessionVariable"; }
    const std::string& getName() const { return m_name; }
    double getValue() const { return m_value; }

private:
    std::string m_name;
    double m_value{0.0};
};

}  // namespace CMDI
