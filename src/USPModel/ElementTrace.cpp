/*
 * Writes the element model's trace lines to one channel, each only when its level is enabled. The
 * level test saves the trace call, not the building of the text, which the caller has already
 * done.
 */
#include "USPModel/ElementTrace.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace USP {

void traceElementError(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault, text.c_str());
    }
}

void traceElementWarning(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kWarning)) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault, text.c_str());
    }
}

void traceElementInfo(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kInfo, TCSI::kMaster, text.c_str());
    }
}

void reportWrongUse(const std::string& text, const char* source, std::int32_t id)
{
    // Tracing first gets the line out even if the assertion does not return.
    traceElementError(text);
    assertionFailed(source, id);
}

}  // namespace USP
