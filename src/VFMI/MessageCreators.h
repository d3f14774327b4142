// Registration of the virtual-function message with the message factory.
#pragma once

namespace VFMI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace VFMI
