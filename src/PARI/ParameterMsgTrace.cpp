#include "PARI/ParameterMsgTrace.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "MSGI/CMsgTracer.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

// `CVariant::toString` ends numbers with a blank; the line reads better without.
std::string valueText(const CVariant* value)
{
    if (value == nullptr) {
        return "NULL";
    }
    std::string text = value->toString();
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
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
