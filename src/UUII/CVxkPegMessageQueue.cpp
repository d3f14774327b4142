#include "UUII/CVxkPegMessageQueue.h"

#include "UUII/CUUIWinThread.h"

namespace UUII {

CVxkPegMessageQueue::~CVxkPegMessageQueue() = default;

void CVxkPegMessageQueue::push(const PegMessage& message)
{
    CUUIWinThread::instance().pushPegMessage(message);
}

bool CVxkPegMessageQueue::pop(PegMessage& out)
{
    CUUIWinThread::instance().runLoop(&out);
    // After the thread's end the exit message comes, which ends the kit's loop.
    return true;
}

void CVxkPegMessageQueue::fold(const PegMessage& message)
{
    CUUIWinThread::instance().foldPegMessage(message);
}

void CVxkPegMessageQueue::purge(const PegThing* target)
{
    CUUIWinThread::instance().purgePegMessages(target);
}

}  // namespace UUII
