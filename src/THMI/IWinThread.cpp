#include "THMI/IWinThread.h"

#include "OSSI/CInstanceSlot.h"
#include "TCSI/Assert.h"

namespace THMI {

namespace {
OSSI::CInstanceSlot<IWinThread> g_slot{"IWinThread", 47};
}  // namespace

void IWinThread::setInstance(IWinThread* holder)
{
    g_slot.set(holder);
}

IWinThread* IWinThread::getInstance()
{
    return g_slot.find();
}

void IWinThread::stopAndClearInstance()
{
    IWinThread* holder = g_slot.release();
    if (!VXK_CHECK(holder != nullptr, "IWinThread", 55)) {
        return;
    }
    holder->stop();
}

}  // namespace THMI
