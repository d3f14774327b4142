#include "UICSrc/CUIActionSrcCommand.h"

namespace UICSrc {

void CUIActionSrcCommand::run(float /*context*/)
{
    sendMsgSRCTestCommand(m_command);
}

}  // namespace UICSrc
