// Registration of the main drive's message classes with the message factory.
#pragma once

namespace UMSI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace UMSI
