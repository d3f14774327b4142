/*
 * Delivering this message, which carries no attributes, sets a process-wide flag before the
 * receivers are served, and `last` returns a copy of that flag.
 */
#include "PDCI/CMsgPDCCalibrationDone.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(PDCI::CMsgPDCCalibrationDone, "CMsgPDCCalibrationDone", 12);

namespace PDCI {

namespace {
std::mutex g_lastMutexMsgPDCCalibrationDone;
CMsgPDCCalibrationDone::SValues g_lastMsgPDCCalibrationDone;
}  // namespace

void CMsgPDCCalibrationDone::describe([[maybe_unused]] SERI::ISerContext& context)
{
}

bool CMsgPDCCalibrationDone::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        // The inner block ends the lock before delivery, so a receiver may call `last` without
        // blocking on a mutex its own thread already holds.
        std::lock_guard<std::mutex> lock(g_lastMutexMsgPDCCalibrationDone);
        g_lastMsgPDCCalibrationDone.seen = true;
    }
    return IMessage::deliver(receivers, target);
}

CMsgPDCCalibrationDone::SValues CMsgPDCCalibrationDone::last()
{
    std::lock_guard<std::mutex> lock(g_lastMutexMsgPDCCalibrationDone);
    return g_lastMsgPDCCalibrationDone;
}

}  // namespace PDCI
