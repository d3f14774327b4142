/*
 * Defines the knob event's pool and those message-box event members that need the complete message
 * type, which the header only declares.
 */
#include "UICUtil/UICUtilEvents.h"

#include "UICI/CMsgUICMessageBoxShow.h"

MMU_DEFINE_POOLED_CLASS(UICUtil::evUICUtilMIEValueChanged, "evUICUtilMIEValueChanged",
                        UICUtil::evUICUtilMIEValueChanged::kPoolBlocks);

namespace UICUtil {

evUICUtilMessageBoxShow::evUICUtilMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message)
    : OMEvent(evUICUtilMessageBoxShowId), m_message(&message)
{
}

const UICI::CMsgUICMessageBoxShow& evUICUtilMessageBoxShow::message() const
{
    // The downcast holds because the constructor accepts no other message type.
    return static_cast<const UICI::CMsgUICMessageBoxShow&>(*m_message);
}

}  // namespace UICUtil
