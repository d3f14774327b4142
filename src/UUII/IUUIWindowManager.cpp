#include "UUII/IUUIWindowManager.h"

namespace UUII {

IUUIWindowManager::~IUUIWindowManager() = default;

}  // namespace UUII
