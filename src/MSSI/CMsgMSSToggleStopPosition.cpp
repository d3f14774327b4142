/*
 * Creates and sends the toggle request, which carries no data: its arrival is the whole
 * information.
 */
#include "MSSI/CMsgMSSToggleStopPosition.h"

MSGI_DEFINE_MESSAGE_CLASS(MSSI::CMsgMSSToggleStopPosition, "CMsgMSSToggleStopPosition", 8);

namespace MSSI {

std::uint32_t CMsgMSSToggleStopPosition::CMsgMSSToggleStopPositionSender::sendMsgMSSToggleStopPosition()
{
    return send(new CMsgMSSToggleStopPosition());
}

}  // namespace MSSI
