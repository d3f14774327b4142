#include "THMI/IWinThread.h"

#include "TCSI/Assert.h"

#include <atomic>

namespace THMI {

namespace {
std::atomic<IWinThread*> g_holder{nullptr};
}  // namespace

void IWinThread::setInstance(IWinThread* holder)
{
    if (!VXK_CHECK(g_holder.load() == nullptr, "IWinThread", 47)) {
        return;
    }
    g_holder.store(holder);
}

IWinThread* IWinThread::getInstance()
{
    return g_holder.load();
}

void IWinThread::stopAndClearInstance()
{
    IWinThread* holder = g_holder.exchange(nullptr);
    if (!VXK_CHECK(holder != nullptr, "IWinThread", 55)) {
        return;
    }
    holder->stop();
}

}  // namespace THMI
