/*
 * Turns system paths such as "Logs\a.txt" into the "/" form.
 */
#include "FSAI/PathHelpers.h"

#include <algorithm>

namespace FSAI {

void normalisePath(std::string& path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
}

}  // namespace FSAI
