/*
 * Looks the stored name up among the sub-mode names and hands the result to the context, so the
 * variable becomes -1 when the name is unknown.
 */
#include "SYMI/CCmdSYMGetSubModeStringToId.h"

#include "SYMI/RunModes.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SYMI {

bool CCmdSYMGetSubModeStringToId::execute(IVariableContext* context) const
{
    if (context == nullptr) {
        return false;
    }
    const std::int32_t id = lookUp(m_subMode);
    context->setVariable(m_id, id);
    return id >= 0;
}

std::int32_t CCmdSYMGetSubModeStringToId::lookUp(std::string_view subMode)
{
    const std::int32_t id = findSubModeId(subMode);
    // The level is tested first so that the message is not built when errors are not traced.
    if (id < 0 && TCSI::isTraceLevelEnabled(TCSI::Channel::SYMI, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::SYMI, TCSI::kError, TCSI::kDefault,
                    "SubMode: " + std::string(subMode) + " is not valid SubMode!");
    }
    return id;
}

}  // namespace SYMI
