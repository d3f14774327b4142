#include "EBYI/CHoopStatusWaitCmd.h"

namespace EBYI {

void CHoopStatusWaitCmd::startWaiting(std::int32_t timeoutMs)
{
    CMsgEBYHoopStatusReceiver::attach();
    sendRequest();
    if (timeoutMs > 0) {
        startTimeout(timeoutMs);
    }
}

void CHoopStatusWaitCmd::onMsgEBYHoopStatus(const CMsgEBYHoopStatus& status)
{
    if (!isRunning()) {
        return;
    }
    stopTimeout();
    CMsgEBYHoopStatusReceiver::detach();
    if (isSuccess(status)) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CHoopStatusWaitCmd::onTimeout()
{
    if (detachesOnTimeout()) {
        CMsgEBYHoopStatusReceiver::detach();
    }
    notifyFailed();
}

}  // namespace EBYI
