// The creators of the processor's messages, entered into the message factory at start-up.
#pragma once

namespace USP {

void registerMessageCreators();

}  // namespace USP
