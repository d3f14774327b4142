// Registers the module's generic script commands that no module generation replaces.
#pragma once

namespace EMMCmd {

void registerCommandCreators();

}  // namespace EMMCmd
