// Registration of the production-test message classes with the message factory.
#pragma once

namespace SRCI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace SRCI
