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

}  // namespace PFRMorvu2
