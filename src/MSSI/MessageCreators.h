// Registration of the manual speed sensor's message classes with the message factory.
#pragma once

namespace MSSI {

// Called once by the start-up, before any component creates messages by name.
void registerMessageCreators();

}  // namespace MSSI
