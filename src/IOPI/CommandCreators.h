// Registration of the I/O point script commands with the command factory.
#pragma once

namespace IOPI {

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace IOPI
