#include "EMMCmd/IModuleCmdCreator.h"

#include "OSSI/CInstanceSlot.h"

namespace EMMCmd {

namespace {
OSSI::CInstanceSlot<IModuleCmdCreator> g_slot{"IModuleCmdCreator", 59, 59, 50};
}  // namespace

IModuleCmdCreator::~IModuleCmdCreator()
{
    g_slot.releaseIf(this);
}

IModuleCmdCreator* IModuleCmdCreator::getInstance()
{
    return g_slot.get();
}

IModuleCmdCreator* IModuleCmdCreator::findInstance()
{
    return g_slot.find();
}

void IModuleCmdCreator::setInstance(IModuleCmdCreator* creator)
{
    g_slot.set(creator);
}

}  // namespace EMMCmd
