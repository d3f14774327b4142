// Registers the XY positioning's message and command creators with their factories.
#pragma once

namespace EXYI {

void registerMessageCreators();
void registerCommandCreators();

}  // namespace EXYI
