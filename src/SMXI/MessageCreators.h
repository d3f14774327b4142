// Registration of the stepper messages with the message factory.
#pragma once

namespace SMXI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace SMXI
