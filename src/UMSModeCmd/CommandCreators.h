// Registration of the main drive's script commands that follow the machine's modes with the command factory.
#pragma once

namespace UMSModeCmd {

// Called once by the start-up, before any script creates them by name.
void registerCommandCreators();

}  // namespace UMSModeCmd
