#include "VFM/CKeyCodeMap.h"

#include "OSSI/CInstanceSlot.h"

namespace VFM {

namespace {
OSSI::CInstanceSlot<CKeyCodeMap> g_slot{"CKeyCodeMap", 0};
}  // namespace

CKeyCodeMap& CKeyCodeMap::getInstance()
{
    return g_slot.obtain([] { return new CKeyCodeMap(); });
}

void CKeyCodeMap::destroyInstance()
{
    g_slot.destroy();
}

}  // namespace VFM
