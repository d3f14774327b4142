#include "PARI/ParameterMsgTrace.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "MSGI/CMsgTracer.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

// The value as `CVariant::toString` gives it (numbers end with a blank, as
// every text value form does).
std::string valueText(const CVariant* value)
{
    return value != nullptr ? value->toString() : std::string("NULL");
}

}  // namespace

void traceParameterSend(const TCSI::CTraceChannel& traceChannel, std::int32_t kind, const MSGI::IMessage& message,
                        const CParameter* parameter, bool withLayers)
{
    std::string text;
    if (parameter == nullptr) {
        text = "no parameter";
    } else {
        text = std::string(CParamInfo::getName(parameter->getId())) + "=" + valueText(parameter->getValue());
        if (withLayers) {
            if (parameter->hasLayer(kLayerDefault)) {
                text += " Default=" + valueText(parameter->getValue(kLayerDefault, false));
            }
            if (parameter->getMin() != nullptr) {
                text += " Min=" + valueText(parameter->getMin());
            }
            if (parameter->getMax() != nullptr) {
                text += " Max=" + valueText(parameter->getMax());
            }
        }
    }
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, kind);
    MSGI::CMsgTracer::writeSendHead(*line, message);
    line->writeString(text);
}

}  // namespace PARI
