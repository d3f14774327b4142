// Registers the creators of the sewing controller's script commands with the command factory.
#pragma once

namespace SWCI {

// Once, during start-up.
void registerCommandCreators();

}  // namespace SWCI
