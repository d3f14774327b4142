// Registration of the condition and limit message classes with the message factory.
#pragma once

namespace CCVI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace CCVI
