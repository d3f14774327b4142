#include "MACI/CMsgMACPrepareModeChange.h"

#include "MSGI/CMsgTracer.h"
#include "MACI/ModePair.h"
#include "TCSI/Trace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACPrepareModeChange, "CMsgMACPrepareModeChange", 8);

namespace MACI {

std::uint32_t CMsgMACPrepareModeChange::CMsgMACPrepareModeChangeSender::sendMsgMACPrepareModeChange(
    std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    auto* message = new CMsgMACPrepareModeChange();
    message->m_runMode = runMode;
    message->m_subMode = subMode;
    message->m_token = std::move(token);
    return send(message);
}

void CMsgMACPrepareModeChange::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SubMode", m_subMode));
}

void CMsgMACPrepareModeChange::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeString(formatModePair(m_runMode, m_subMode));
}

}  // namespace MACI
