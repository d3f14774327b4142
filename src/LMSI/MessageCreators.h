// Registers the length measurement's message creators with the message factory.
#pragma once

namespace LMSI {

void registerMessageCreators();

}  // namespace LMSI
