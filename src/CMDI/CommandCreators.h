// Registration of the built-in command classes with the command factory and of the command-output message.
#pragma once

namespace CMDI {

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace CMDI
