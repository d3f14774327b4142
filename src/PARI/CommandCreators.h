// Registration of the parameter script commands with the command factory.
#pragma once

namespace PARI {

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace PARI
