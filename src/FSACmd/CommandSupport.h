// What the file-system script commands share: session variables and the registration of their creators.
#pragma once

#include <string>

namespace CMDI {
class ICmd;
}

namespace FSACmd {

// Sets the variable `name` of `command`'s session (the variable context is
// made when missing); nothing for an empty name or without a session.
void setSessionVariable(const CMDI::ICmd& command, const std::string& name, double value);

// "<class name>: <text>" as an Error line on the command's channel, then the
// command fails.
void failWithError(CMDI::ICmd& command, const std::string& text);

// True, with an Error line and the command failed, when `path` is a file
// the system keeps for itself (`FSAI::isSystemFile`): scripts neither write
// nor make nor delete such a path.
bool refuseSystemFile(CMDI::ICmd& command, const std::string& path);

// Called once by the start-up, before any script is read: every command
// registers its creator under its class name.
void registerCommandCreators();

}  // namespace FSACmd
