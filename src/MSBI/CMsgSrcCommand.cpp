/*
 * Routes a test command to its handler notification and appends its name to a trace text.
 */
#include "MSBI/CMsgSrcCommand.h"

#include "MSBI/IMsgHandler.h"

#include <iterator>

namespace MSBI {

CMsgSrcCommand::CMsgSrcCommand(std::int32_t command) : m_command(command)
{
}

void CMsgSrcCommand::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgSrcCommand(*this);
}

void CMsgSrcCommand::writeDetails(std::string& text) const
{
    static constexpr const char* kNames[] = {"eStart", "eStep", "eStop"};
    // Guards the table index at both ends: 2 appends "eStop", 3 the invalid text.
    if (m_command >= 0 && m_command < static_cast<std::int32_t>(std::size(kNames))) {
        text += kNames[m_command];
    } else {
        text += "invalid command";
    }
}

}  // namespace MSBI
