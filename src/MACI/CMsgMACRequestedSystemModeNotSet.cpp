#include "MACI/CMsgMACRequestedSystemModeNotSet.h"

#include "MSGI/CMsgTracer.h"
#include "MACI/ModePair.h"
#include "TCSI/Trace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACRequestedSystemModeNotSet, "CMsgMACRequestedSystemModeNotSet", 8);

namespace MACI {

std::uint32_t
CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetSender::sendMsgMACRequestedSystemModeNotSet(
    std::int32_t runMode, std::int32_t subMode)
{
    auto* message = new CMsgMACRequestedSystemModeNotSet();
    message->m_runMode = runMode;
    message->m_subMode = subMode;
    return send(message);
}

void CMsgMACRequestedSystemModeNotSet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SubMode", m_subMode));
}

void CMsgMACRequestedSystemModeNotSet::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeString(formatModePair(m_runMode, m_subMode));
}

}  // namespace MACI
