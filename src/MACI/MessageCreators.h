// Registration of the machine controller's message classes with the message factory.
#pragma once

namespace MACI {

// Called once by the start-up, before any component creates messages by
// name. The two start-up messages between the investigator and the user
// interface have no creator.
void registerMessageCreators();

}  // namespace MACI
