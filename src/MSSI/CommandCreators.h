// Registration of the manual speed sensor's script commands with the command factory.
#pragma once

namespace MSSI {

// Called once by the start-up, before any script is loaded.
void registerCommandCreators();

}  // namespace MSSI
