#include "ASL/CAutomaticStitchLengthMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace ASL {

namespace {
SYMI::CSubSystemSlot<CAutomaticStitchLengthMGR> g_slot{"CAutomaticStitchLengthMGR", 43, 44};
}  // namespace

void CAutomaticStitchLengthMGR::setInstance(CAutomaticStitchLengthMGR* manager)
{
    g_slot.set(manager);
}

CAutomaticStitchLengthMGR* CAutomaticStitchLengthMGR::getInstance()
{
    return g_slot.get();
}

void CAutomaticStitchLengthMGR::doCreateSubSystem()
{
}

bool CAutomaticStitchLengthMGR::doResolveRelations()
{
    return true;
}

bool CAutomaticStitchLengthMGR::doReadConfiguration()
{
    return true;
}

void CAutomaticStitchLengthMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CAutomaticStitchLengthMGR::doTerminate()
{
}

}  // namespace ASL
