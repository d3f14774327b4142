/*
 * Passes five control-link events, parameter id unchanged, to the matching onSO methods of the
 * registry; m_operations starts out null, so setOperations has to come before the first event.
 */
#include "SWC/CStateOutputCB.h"

#include "SWC/CSwcOperations.h"

namespace SWC {

void CStateOutputCB::onCLChangeRange(std::int32_t paramId)
{
    m_operations->onSOChangeRange(paramId);
}

void CStateOutputCB::onCLChangeScope(std::int32_t paramId)
{
    m_operations->onSOChangeScope(paramId);
}

void CStateOutputCB::onCLChangeValue(std::int32_t paramId)
{
    m_operations->onSOChangeValue(paramId);
}

void CStateOutputCB::onCLEnterScope(std::int32_t paramId)
{
    m_operations->onSOEnterScope(paramId);
}

void CStateOutputCB::onCLExitScope(std::int32_t paramId)
{
    m_operations->onSOExitScope(paramId);
}

}  // namespace SWC
