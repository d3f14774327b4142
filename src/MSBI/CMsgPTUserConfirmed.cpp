/*
 * Routes the operator's answer to its handler notification and appends it to a trace text by name.
 */
#include "MSBI/CMsgPTUserConfirmed.h"

#include "MSBI/IMsgHandler.h"

#include <iterator>

namespace MSBI {

CMsgPTUserConfirmed::CMsgPTUserConfirmed(std::int32_t confirmation) : m_confirmation(confirmation)
{
}

void CMsgPTUserConfirmed::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgPTUserConfirmed(*this);
}

void CMsgPTUserConfirmed::writeDetails(std::string& text) const
{
    static constexpr const char* kNames[] = {"eConfirmedOK", "eConfirmedCancelled"};
    text += " Confirmation: ";
    // The raw value indexes the table, so both bounds are tested: 1 appends "eConfirmedCancelled",
    // 2 or -1 the invalid text.
    if (m_confirmation >= 0 && m_confirmation < static_cast<std::int32_t>(std::size(kNames))) {
        text += kNames[m_confirmation];
    } else {
        text += "invalid confirmation";
    }
}

}  // namespace MSBI
