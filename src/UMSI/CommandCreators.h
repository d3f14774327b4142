// Registration of the main drive's script commands with the command factory.
#pragma once

namespace UMSI {

// Called once by the start-up, before any script creates them by name.
void registerCommandCreators();

}  // namespace UMSI
