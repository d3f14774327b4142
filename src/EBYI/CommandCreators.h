// Registers the creators of the embroidery script commands with the command factory.
#pragma once

namespace EBYI {

// Once, during start-up.
void registerCommandCreators();

}  // namespace EBYI
