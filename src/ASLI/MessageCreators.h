// Registration of the stitch regulator's message classes with the message factory.
#pragma once

namespace ASLI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace ASLI
