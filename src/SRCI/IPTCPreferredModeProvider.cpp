/*
 * Keeps the installed provider in a slot private to this code, through which the three static
 * functions work.
 */
#include "SRCI/IPTCPreferredModeProvider.h"

#include "OSSI/CInstanceSlot.h"

namespace SRCI {

namespace {
OSSI::CInstanceSlot<IPTCPreferredModeProvider> g_slotIPTCPreferredModeProvider{"IPTCPreferredModeProvider", 1, 2};
}  // namespace

void IPTCPreferredModeProvider::setInstance(IPTCPreferredModeProvider* provider)
{
    g_slotIPTCPreferredModeProvider.set(provider);
}

IPTCPreferredModeProvider* IPTCPreferredModeProvider::findInstance()
{
    return g_slotIPTCPreferredModeProvider.find();
}

// The caller names itself, so a provider that was not installed cannot remove the one that is.
void IPTCPreferredModeProvider::clearInstance(IPTCPreferredModeProvider* provider)
{
    g_slotIPTCPreferredModeProvider.releaseIf(provider);
}

}  // namespace SRCI
