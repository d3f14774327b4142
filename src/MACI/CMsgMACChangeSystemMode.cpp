#include "MACI/CMsgMACChangeSystemMode.h"

#include "MSGI/CMsgTracer.h"
#include "MACI/ModePair.h"
#include "TCSI/Trace.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(MACI::CMsgMACChangeSystemMode, "CMsgMACChangeSystemMode", 32);

namespace MACI {

std::uint32_t CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender::sendMsgMACChangeSystemMode(std::int32_t runMode,
                                                                                                 std::int32_t subMode)
{
    auto* message = new CMsgMACChangeSystemMode();
    message->m_runMode = runMode;
    message->m_subMode = subMode;
    return send(message);
}

void CMsgMACChangeSystemMode::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SubMode", m_subMode));
}

void CMsgMACChangeSystemMode::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeString(formatModePair(m_runMode, m_subMode));
}

}  // namespace MACI
