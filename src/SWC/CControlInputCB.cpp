/*
 * Forwards each control-input notification to the method of the same name in CSwcOperations, with
 * the parameter id unchanged. Every call goes through m_operations, so it must point to a live
 * object before the first notification.
 */
#include "SWC/CControlInputCB.h"

#include "SWC/CSwcOperations.h"

namespace SWC {

void CControlInputCB::onCLChangeRange(std::int32_t paramId)
{
    m_operations->onCLChangeRange(paramId);
}

void CControlInputCB::onCLChangeScope(std::int32_t paramId)
{
    m_operations->onCLChangeScope(paramId);
}

void CControlInputCB::onCLChangeValue(std::int32_t paramId)
{
    m_operations->onCLChangeValue(paramId);
}

void CControlInputCB::onCLEnterScope(std::int32_t paramId)
{
    m_operations->onCLEnterScope(paramId);
}

void CControlInputCB::onCLExitScope(std::int32_t paramId)
{
    m_operations->onCLExitScope(paramId);
}

}  // namespace SWC
