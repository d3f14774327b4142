/*
 * Forwards delivery control to the single pre-start queue, which holds the started state.
 */
#include "MSGI/MessageDelivery.h"

#include "MSGI/CMsgPreStartQueue.h"
#include "MSGI/IMsgChannel.h"

namespace MSGI {

void startMessageDelivery()
{
    CMsgPreStartQueue::getInstance().start();
}

bool isMessageDeliveryStarted()
{
    return CMsgPreStartQueue::getInstance().isStarted();
}

void resetMessageDelivery()
{
    CMsgPreStartQueue::getInstance().reset();
    // The channels keep these messages, outside the queue.
    IMsgChannel::forgetLastMessages();
}

}  // namespace MSGI
