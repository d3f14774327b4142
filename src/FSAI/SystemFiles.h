// The files the system keeps for itself (EEPROM image, class catalog, archives, the data it reads at start): scripts and hosts may not write or delete them.
#pragma once

#include <string>
#include <vector>

namespace FSAI {

// Owners register the files they keep (system paths) for as long as they
// keep them. A path that ends in "\" protects a folder and everything
// below it ("Emulator\"); one with "*" or "?" is a name pattern of the data
// directory's top level ("*.zip"; matched without regard to case), which
// also covers files made later; a name may be registered by several owners, and it stays
// protected until each has released it. Work on behalf of a script or a host
// asks `isSystemFile` before it writes, makes or deletes a path and refuses
// a system file with an Error line of its own; the owners' own commands
// (formatting the EEPROM, restoring its image) stay the only way to change
// them. Safe on every thread.
void protectSystemFile(const std::string& path);
void releaseSystemFile(const std::string& path);

// Whether `path` names a registered file: the same file through any path
// the file access resolves to it (another case, "V:\", a link).
bool isSystemFile(const std::string& path);

// The registered paths, in the order they were first registered.
std::vector<std::string> getSystemFiles();

}  // namespace FSAI
