// Registration of the parameter message classes with the message factory.
#pragma once

namespace PARI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace PARI
