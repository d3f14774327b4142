/*
 * Keeps the installed provider in one file-local slot that the three static functions share, so
 * the process has at most one and findInstance may answer null.
 */
#include "AUCI/IAUCPreferredModeProvider.h"

#include "OSSI/CInstanceSlot.h"

namespace AUCI {

namespace {
OSSI::CInstanceSlot<IAUCPreferredModeProvider> g_slot{"IAUCPreferredModeProvider", 1, 2};
}  // namespace

void IAUCPreferredModeProvider::setInstance(IAUCPreferredModeProvider* provider)
{
    g_slot.set(provider);
}

IAUCPreferredModeProvider* IAUCPreferredModeProvider::findInstance()
{
    return g_slot.find();
}

void IAUCPreferredModeProvider::clearInstance(IAUCPreferredModeProvider* provider)
{
    g_slot.releaseIf(provider);
}

}  // namespace AUCI
