/*
 * Files a version text by the kind letter that came with it; an unknown letter stores nothing and
 * answers false.
 */
#include "ASL/CGetVersion.h"

#include "ASL/CZrgVersions.h"

namespace ASL {

bool CGetVersion::store(char firstCharacter, const std::string& text)
{
    switch (firstCharacter) {
    case kBootloader:
        versions().setBootloaderVersion(text);
        return true;
    case kApplication:
        versions().setApplicationVersion(text);
        return true;
    case kHardwareRevision:
        versions().setHardwareRevision(text);
        return true;
    default:
        return false;
    }
}

}  // namespace ASL
