// Registration of the production-test script commands with the command factory.
#pragma once

namespace SRCI {

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace SRCI
