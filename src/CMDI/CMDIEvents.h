// Event ids and events of the command framework: the command runner's, the completion notifier's and the executer's.
#pragma once

#include "oxf/OMEvent.h"

#include <cstddef>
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

static_assert(evCMDIDoExecuteId >= 7201 && evCMDILockId <= 7208, "CMDI event block is 7201 to 7208");
static_assert(evCMDILockId < OMFirstTriggeredOperationId);

// The class names and pools of the events; each event class takes its
// blocks from a pool of its own.
const char* getEventClassName(OMEventId id);
void* allocateEvent(OMEventId id, std::size_t size);
void freeEvent(OMEventId id, void* block) noexcept;

// The base of the command framework's events: pooled per id.
template <OMEventId Id> class CCMDIEvent : public OMEvent {
public:
    CCMDIEvent() : OMEvent(Id) {}

    static void* operator new(std::size_t size) { return allocateEvent(Id, size); }
    static void operator delete(void* block) noexcept { freeEvent(Id, block); }

    const char* getClassName() const override { return getEventClassName(Id); }
};

// Events without payload.
using evCMDIDoExecute = CCMDIEvent<evCMDIDoExecuteId>;
using evCMDINotifySuccessful = CCMDIEvent<evCMDINotifySuccessfulId>;
using evCMDINotifyFailed = CCMDIEvent<evCMDINotifyFailedId>;
using evCMDICancelTimeout = CCMDIEvent<evCMDICancelTimeoutId>;
using evCMDITerminate = CCMDIEvent<evCMDITerminateId>;

// A time-out of `ms` milliseconds is to be armed for the running command.
class evCMDIWaitForTimeout : public CCMDIEvent<evCMDIWaitForTimeoutId> {
public:
    explicit evCMDIWaitForTimeout(std::uint32_t ms) : m_ms(ms) {}
    std::uint32_t getMs() const { return m_ms; }

private:
    std::uint32_t m_ms{0};
};

// A session variable is to be set from outside the script.
class evCMDISetSessionVariable : public CCMDIEvent<evCMDISetSessionVariableId> {
public:
    evCMDISetSessionVariable(std::string name, double value) : m_name(std::move(name)), m_value(value) {}
    const std::string& getName() const { return m_name; }
    double getValue() const { return m_value; }

private:
    std::string m_name;
    double m_value{0.0};
};

}  // namespace CMDI
