// Registration of the audio-output messages with the message factory.
#pragma once

namespace AODI {

// Called once by the start-up.
void registerMessageCreators();

}  // namespace AODI
