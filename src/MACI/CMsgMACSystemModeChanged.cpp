#include "MACI/CMsgMACSystemModeChanged.h"

#include "MSGI/CMsgTracer.h"
#include "MACI/ModePair.h"
#include "TCSI/Trace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "BTI/CMutex.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACSystemModeChanged, "CMsgMACSystemModeChanged", 8);

namespace MACI {

namespace {

constexpr std::int32_t kInitialRunMode = 10;
constexpr std::int32_t kInitialSubMode = 207;

struct SCurrentMode {
    BTI::CMutex mutex;
    std::int32_t runMode{kInitialRunMode};
    std::int32_t subMode{kInitialSubMode};
};

SCurrentMode& getStore()
{
    static SCurrentMode store;
    return store;
}

}  // namespace

void CMsgMACSystemModeChanged::getCurrentSystemMode(std::int32_t& runMode, std::int32_t& subMode)
{
    SCurrentMode& store = getStore();
    BTI::CMutexGuard guard(store.mutex);
    runMode = store.runMode;
    subMode = store.subMode;
}

void CMsgMACSystemModeChanged::resetCurrentSystemMode()
{
    SCurrentMode& store = getStore();
    BTI::CMutexGuard guard(store.mutex);
    store.runMode = kInitialRunMode;
    store.subMode = kInitialSubMode;
}

bool CMsgMACSystemModeChanged::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        SCurrentMode& store = getStore();
        BTI::CMutexGuard guard(store.mutex);
        store.runMode = m_runMode;
        store.subMode = m_subMode;
    }
    return IMessage::deliver(receivers, target);
}

std::uint32_t CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender::sendMsgMACSystemModeChanged(
    std::int32_t runMode, std::int32_t subMode)
{
    auto* message = new CMsgMACSystemModeChanged();
    message->m_runMode = runMode;
    message->m_subMode = subMode;
    return send(message);
}

void CMsgMACSystemModeChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SubMode", m_subMode));
}

void CMsgMACSystemModeChanged::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeString(formatModePair(m_runMode, m_subMode));
}

}  // namespace MACI
