/*
 * Tests the system manager and the name for null before the lookup, because a std::string must not
 * be built from a null pointer.
 */
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "SYMI/ISystemMGR.h"

#include <string>

namespace UICUtil {

CUIModelIsSubSystemRegistered::CUIModelIsSubSystemRegistered(const char* componentName)
{
    SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance();
    m_registered =
        system != nullptr && componentName != nullptr && system->isSubSystemRegistered(std::string(componentName));
}

}  // namespace UICUtil
