#include "EBYI/CMsgEBYReceiveData.h"

#include "EBYI/DataBytesTrace.h"
#include "MSGI/CMsgTracer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYReceiveData, "CMsgEBYReceiveData", 8);

namespace EBYI {

void CMsgEBYReceiveData::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SenderId", m_senderId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("DataReceived", m_dataReceived));
}

void CMsgEBYReceiveData::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeText(getClassName()).writeText(" ");
    line->writeText("SenderId: ").writeLong(m_senderId).writeText(" DataReceived: ");
    writeDataBytes(*line, m_dataReceived);
}

}  // namespace EBYI
