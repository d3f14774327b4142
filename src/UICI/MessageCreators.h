// Registration of the user interface's message classes with the message factory.
#pragma once

namespace UICI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace UICI
