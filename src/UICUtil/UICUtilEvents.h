// The framework events of the shared screens that carry no catalog objects: plain ones, the life-cycle ones with their token, the knob increment and the message-box request.
#pragma once

#include "UICUtil/UICUtilEventIds.h"

#include "MMU/PooledClass.h"
#include "MSGI/CMsgRef.h"
#include "UICI/UICIEvents.h"

#include "oxf/OMEvent.h"

#include <cstdint>
#include <string>

namespace UICI {
class CMsgUICMessageBoxShow;
}

namespace UICUtil {

// An event without data, made on the heap. The type test is the base's
// `isTypeOf`, which compares an id with the event's own.
#define UICUTIL_PLAIN_EVENT(name)                                   \
    class name : public OMEvent {                                   \
    public:                                                         \
        name() : OMEvent(name##Id) {}                               \
        const char* getClassName() const override { return #name; } \
    }

UICUTIL_PLAIN_EVENT(evUICUtilTerminate);
UICUTIL_PLAIN_EVENT(evUICUtilDevicePassivated);
UICUTIL_PLAIN_EVENT(evUICUtilDeviceActivated);
UICUTIL_PLAIN_EVENT(evUICUtilSDError);
UICUTIL_PLAIN_EVENT(evUICUtilSDSuccess);
UICUTIL_PLAIN_EVENT(evUICUtilSDMakeUniqueEntryName);
UICUTIL_PLAIN_EVENT(evUICUtilSDDeleteAllCatalogEntries);
UICUTIL_PLAIN_EVENT(evUICUtilFinished);
UICUTIL_PLAIN_EVENT(evUICUtilSDEmptyAllCatalogEntries);
UICUTIL_PLAIN_EVENT(evUICUtilTestSoundOn);
UICUTIL_PLAIN_EVENT(evUICUtilTestSoundOff);
UICUTIL_PLAIN_EVENT(evUICUtilSDDeleteAllCatalogEntriesRecursively);

#undef UICUTIL_PLAIN_EVENT

// The browser's life-cycle steps; the token (may be null) is held by the event.
class evUICUtilInitialize : public UICI::evUICITokenEvent {
public:
    explicit evUICUtilInitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICUtilInitializeId, token) {}
    const char* getClassName() const override { return "evUICUtilInitialize"; }
};

class evUICUtilDeinitialize : public UICI::evUICITokenEvent {
public:
    explicit evUICUtilDeinitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICUtilDeinitializeId, token)
    {
    }
    const char* getClassName() const override { return "evUICUtilDeinitialize"; }
};

// One knob increment for the knob mapper; from the pool
// "evUICUtilMIEValueChanged" of 30 blocks (the heap once they are used up).
class evUICUtilMIEValueChanged : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr std::uint32_t kPoolBlocks = 30;

    explicit evUICUtilMIEValueChanged(std::int32_t increment)
        : OMEvent(evUICUtilMIEValueChangedId), m_increment(increment)
    {
    }
    const char* getClassName() const override { return "evUICUtilMIEValueChanged"; }
    std::int32_t increment() const { return m_increment; }

private:
    std::int32_t m_increment;
};

// An entry name for the browser, copied into the event.
class evUICUtilSDDeleteCatalogEntry : public OMEvent {
public:
    explicit evUICUtilSDDeleteCatalogEntry(const char* name)
        : OMEvent(evUICUtilSDDeleteCatalogEntryId), m_name(name != nullptr ? name : "")
    {
    }
    const char* getClassName() const override { return "evUICUtilSDDeleteCatalogEntry"; }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

class evUICUtilSDReceiveEntryName : public OMEvent {
public:
    explicit evUICUtilSDReceiveEntryName(const char* name)
        : OMEvent(evUICUtilSDReceiveEntryNameId), m_name(name != nullptr ? name : "")
    {
    }
    const char* getClassName() const override { return "evUICUtilSDReceiveEntryName"; }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

// A message-box request that waits for the requests before it; holds one
// reference to the message until it is destroyed.
class evUICUtilMessageBoxShow : public OMEvent {
public:
    explicit evUICUtilMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message);
    const char* getClassName() const override { return "evUICUtilMessageBoxShow"; }
    const UICI::CMsgUICMessageBoxShow& message() const;

private:
    MSGI::CMsgRef m_message;
};

}  // namespace UICUtil
