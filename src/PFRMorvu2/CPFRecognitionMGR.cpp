#include "PFRMorvu2/CPFRecognitionMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace PFRMorvu2 {

namespace {
SYMI::CSubSystemSlot<CPFRecognitionMGR> g_slot{"CPFRecognitionMGR", 122, 123};
}  // namespace

void CPFRecognitionMGR::setInstance(CPFRecognitionMGR* manager)
{
    g_slot.set(manager);
}

CPFRecognitionMGR* CPFRecognitionMGR::getInstance()
{
    return g_slot.get();
}

void CPFRecognitionMGR::doCreateSubSystem()
{
}

bool CPFRecognitionMGR::doResolveRelations()
{
    return true;
}

bool CPFRecognitionMGR::doReadConfiguration()
{
    return true;
}

void CPFRecognitionMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CPFRecognitionMGR::doTerminate()
{
}

}  // namespace PFRMorvu2
