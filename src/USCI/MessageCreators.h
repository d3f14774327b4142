// Registration of the upper-shaft control's message classes with the message factory.
#pragma once

namespace USCI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace USCI
