// Registration of the safety circuit's message classes and script commands.
#pragma once

namespace USSI {

// Called once by the start-up, before any component creates them by name.
void registerMessageCreators();
void registerCommandCreators();

}  // namespace USSI
