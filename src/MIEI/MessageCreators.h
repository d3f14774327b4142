// Registration of the knob message with the message factory.
#pragma once

namespace MIEI {

// Called once by the start-up.
void registerMessageCreators();

}  // namespace MIEI
