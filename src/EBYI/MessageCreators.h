// Registers the creators of the embroidery messages with the message factory.
#pragma once

namespace EBYI {

// Once, during start-up.
void registerMessageCreators();

}  // namespace EBYI
