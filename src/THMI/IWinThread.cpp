/*
 * Keeps the window thread's holder in a file-local slot from its installation until shut-down.
 */
#include "THMI/IWinThread.h"

#include "OSSI/CInstanceSlot.h"
#include "TCSI/Assert.h"

namespace THMI {

namespace {
OSSI::CInstanceSlot<IWinThread> g_slotIWinThread{"IWinThread", 47};
}  // namespace

void IWinThread::setInstance(IWinThread* holder)
{
    g_slotIWinThread.set(holder);
}

IWinThread* IWinThread::getInstance()
{
    return g_slotIWinThread.find();
}

void IWinThread::stopAndClearInstance()
{
    // Emptied before the stop, so getInstance already answers null while the thread is stopping.
    IWinThread* holder = g_slotIWinThread.release();
    if (!VXK_CHECK(holder != nullptr, "IWinThread", 55)) {
        return;
    }
    holder->stop();
}

}  // namespace THMI
