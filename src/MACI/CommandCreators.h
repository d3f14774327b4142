// Registration of the machine controller's script commands with the command factory.
#pragma once

namespace MACI {

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace MACI
