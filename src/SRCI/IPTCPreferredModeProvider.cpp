#include "SRCI/IPTCPreferredModeProvider.h"

#include "OSSI/CInstanceSlot.h"

namespace SRCI {

namespace {
OSSI::CInstanceSlot<IPTCPreferredModeProvider> g_slot{"IPTCPreferredModeProvider", 1, 2};
}  // namespace

void IPTCPreferredModeProvider::setInstance(IPTCPreferredModeProvider* provider)
{
    g_slot.set(provider);
}

IPTCPreferredModeProvider* IPTCPreferredModeProvider::findInstance()
{
    return g_slot.find();
}

void IPTCPreferredModeProvider::clearInstance(IPTCPreferredModeProvider* provider)
{
    g_slot.releaseIf(provider);
}

}  // namespace SRCI
