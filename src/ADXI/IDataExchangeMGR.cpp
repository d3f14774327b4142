#include "ADXI/IDataExchangeMGR.h"

#include "SYMI/CSubSystemSlot.h"

namespace ADXI {

namespace {
SYMI::CSubSystemSlot<IDataExchangeMGR> g_slot{"IDataExchangeMGR", 46, 47};
}  // namespace

void IDataExchangeMGR::setInstance(IDataExchangeMGR* manager)
{
    g_slot.set(manager);
}

IDataExchangeMGR* IDataExchangeMGR::getInstance()
{
    return g_slot.get();
}

}  // namespace ADXI
