// Registration of the built-in command classes with the command factory and of the command-output message.
#pragma once

namespace CMDI {

// Also registers the message class `CMsgCMDOutput`. Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace CMDI
