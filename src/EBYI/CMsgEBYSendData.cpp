#include "EBYI/CMsgEBYSendData.h"

#include "EBYI/DataBytesTrace.h"
#include "MSGI/CMsgTracer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYSendData, "CMsgEBYSendData", 10);

namespace EBYI {

void CMsgEBYSendData::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("DataToSend", m_dataToSend));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ResponseSize", m_responseSize));
}

void CMsgEBYSendData::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeText(getClassName()).writeText(" ");
    line->writeText("DataToSend: ");
    writeDataBytes(*line, m_dataToSend);
    line->writeText(" ResponseSize: ").writeLong(m_responseSize);
}

}  // namespace EBYI
