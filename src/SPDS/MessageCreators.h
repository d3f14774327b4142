// Registration of the serial protocol's message classes with the message factory.
#pragma once

namespace SPDS {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace SPDS
