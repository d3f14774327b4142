// Registration of the basic-types self test's messages and script command.
#pragma once

namespace BTIT {

// Called once by the start-up, before any message or script is created by name.
void registerCreators();

}  // namespace BTIT
