/*
 * Asks the file layer whether a path is one of the system's own files and, if so, logs the refused
 * request with its path.
 */
#include "SDDI/SystemFileGuard.h"

#include "FSAI/SystemFiles.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SDDI {

bool refuseSystemFile(const std::string& path, const char* request)
{
    if (!FSAI::isSystemFile(path)) {
        return false;
    }
    TCSI::trace(TCSI::Channel::SDDI, TCSI::kError, TCSI::kDefault,
                std::string(request) + " refused: " + path + " is a file the system keeps for itself");
    return true;
}

}  // namespace SDDI
