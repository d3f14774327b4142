/*
 * Stores the two mode values and picks the handler notification that belongs to this message type.
 */
#include "MSBI/CMsgAppModeStarted.h"

#include "MSBI/IMsgHandler.h"

namespace MSBI {

CMsgAppModeStarted::CMsgAppModeStarted(std::int32_t runMode, std::int32_t subMode)
    : m_runMode(runMode), m_subMode(subMode)
{
}

void CMsgAppModeStarted::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgAppModeStarted(*this);
}

}  // namespace MSBI
