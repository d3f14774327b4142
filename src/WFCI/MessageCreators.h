// Registration of the wireless-foot-control messages with the message factory.
#pragma once

namespace WFCI {

// Called once by the start-up.
void registerMessageCreators();

}  // namespace WFCI
