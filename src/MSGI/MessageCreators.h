// Registration of the message classes of `MSGI` with the message factory.
#pragma once

namespace MSGI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace MSGI
