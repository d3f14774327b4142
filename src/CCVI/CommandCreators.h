// Registration of the condition and limit script commands with the command factory.
#pragma once

namespace CCVI {

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace CCVI
