// Registration of the touch messages with the message factory and of the click command with the command factory.
#pragma once

namespace PDCI {

void registerMessageCreators();
void registerCommandCreators();

}  // namespace PDCI
