// Registration of the key and LED message classes with the message factory.
#pragma once

namespace KICI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace KICI
