// The framework events of the user-interface controllers: made on the heap; one that carries a token or a bus message holds one reference to it until it is destroyed.
#pragma once

#include "UICI/UICIEventIds.h"

#include "oxf/OMEvent.h"

#include <cstdint>

namespace MSBI {
class IMsg;
}

namespace UICI {

class CUIConfirmationToken;

// An event without data, made on the heap.
#define UICI_PLAIN_EVENT(name)                                      \
    class name : public OMEvent {                                   \
    public:                                                         \
        name() : OMEvent(name##Id) {}                               \
        const char* getClassName() const override { return #name; } \
    }

UICI_PLAIN_EVENT(evUICIStart);
UICI_PLAIN_EVENT(evUICITerminate);
UICI_PLAIN_EVENT(evUICIConfirmDone);
UICI_PLAIN_EVENT(evUICIConfirmFailed);
UICI_PLAIN_EVENT(evUICIStartRunMode);
UICI_PLAIN_EVENT(evUICIEnterSetup);
UICI_PLAIN_EVENT(evUICIExitSetup);

#undef UICI_PLAIN_EVENT

// An event with a token; a token nobody took completes when the event goes.
class evUICITokenEvent : public OMEvent {
public:
    evUICITokenEvent(OMEventId id, CUIConfirmationToken* token);
    ~evUICITokenEvent() override;
    CUIConfirmationToken* token() const { return m_token; }

private:
    CUIConfirmationToken* m_token;
};

class evUICIInitialize : public evUICITokenEvent {
public:
    explicit evUICIInitialize(CUIConfirmationToken* token) : evUICITokenEvent(evUICIInitializeId, token) {}
    const char* getClassName() const override { return "evUICIInitialize"; }
};

class evUICIDeInitialize : public evUICITokenEvent {
public:
    explicit evUICIDeInitialize(CUIConfirmationToken* token) : evUICITokenEvent(evUICIDeInitializeId, token) {}
    const char* getClassName() const override { return "evUICIDeInitialize"; }
};

class evUICIPrepareModeChange : public evUICITokenEvent {
public:
    explicit evUICIPrepareModeChange(CUIConfirmationToken* token) : evUICITokenEvent(evUICIPrepareModeChangeId, token)
    {
    }
    const char* getClassName() const override { return "evUICIPrepareModeChange"; }
};

class evUICIEnterRunMode : public evUICITokenEvent {
public:
    evUICIEnterRunMode(std::int32_t runMode, std::int32_t subMode, CUIConfirmationToken* token)
        : evUICITokenEvent(evUICIEnterRunModeId, token), m_runMode(runMode), m_subMode(subMode)
    {
    }
    const char* getClassName() const override { return "evUICIEnterRunMode"; }
    std::int32_t runMode() const { return m_runMode; }
    std::int32_t subMode() const { return m_subMode; }

private:
    std::int32_t m_runMode;
    std::int32_t m_subMode;
};

// A bus message for a handler's own thread.
class evUICIDispatchMsg : public OMEvent {
public:
    explicit evUICIDispatchMsg(const MSBI::IMsg& message);
    ~evUICIDispatchMsg() override;
    const char* getClassName() const override { return "evUICIDispatchMsg"; }
    const MSBI::IMsg* message() const { return m_message; }

private:
    const MSBI::IMsg* m_message;
};

}  // namespace UICI
