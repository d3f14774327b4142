// Registration of the permanent input-binding commands and the UART, I2C, channel and stream commands with the command factory.
#pragma once

namespace IOPI {

// Called once by the start-up, before any script is read.
void registerBindingAndSerialCommandCreators();

}  // namespace IOPI
