// Registration of the key and LED script commands with the command factory.
#pragma once

namespace KICI {

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace KICI
