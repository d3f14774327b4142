// Registers the creators of the sewing controller's messages with the message factory.
#pragma once

namespace SWCI {

// Once, during start-up.
void registerMessageCreators();

}  // namespace SWCI
