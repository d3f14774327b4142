// Registration of the upper-shaft control's script commands with the command factory.
#pragma once

namespace USCI {

// Called once by the start-up, before any script creates them by name.
void registerCommandCreators();

}  // namespace USCI
