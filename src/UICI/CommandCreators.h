// Registration of the user interface's script commands with the command factory.
#pragma once

namespace UICI {

// "CCmdUICInput" and "CCmdUICMessageBox"; called once by the start-up.
void registerCommandCreators();

}  // namespace UICI
