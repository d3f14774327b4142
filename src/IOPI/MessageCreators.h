// Registration of the I/O point message classes with the message factory.
#pragma once

namespace IOPI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace IOPI
