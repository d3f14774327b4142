#include "UUII/IUUIWindowManager.h"

namespace UUII {

IUUIWindowManager::~IUUIWindowManager() = default;

bool IUUIWindowManager::takesOutsideTouchAt(const PegPoint& /*point*/)
{
    return true;
}

}  // namespace UUII
