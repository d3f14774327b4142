// A private folder for the fuzz targets that write files, in memory where the system offers it.
#pragma once

#include <string>

namespace fuzzsupport {

// Makes a new folder named `<prefix>-XXXXXX` (once per call) and removes it
// with its content when the process exits. It lies on the memory file system
// /dev/shm when there is one, so that the syncs of the file layer cost
// nothing and a target runs hundreds of inputs per second; otherwise in /tmp.
std::string makeScratchFolder(const char* prefix);

}  // namespace fuzzsupport
