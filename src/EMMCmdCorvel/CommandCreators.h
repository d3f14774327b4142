// Registers the Corvel module commands under the generic module command names.
#pragma once

namespace EMMCmdCorvel {

void registerCommandCreators();

}  // namespace EMMCmdCorvel
