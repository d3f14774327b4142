#include "PDCI/CMsgPDCCalibrationDone.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(PDCI::CMsgPDCCalibrationDone, "CMsgPDCCalibrationDone", 12);

namespace PDCI {

namespace {
std::mutex g_lastMutex;
CMsgPDCCalibrationDone::SValues g_last;
}  // namespace

void CMsgPDCCalibrationDone::describe([[maybe_unused]] SERI::ISerContext& context)
{
}

bool CMsgPDCCalibrationDone::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        std::lock_guard<std::mutex> lock(g_lastMutex);
        g_last.seen = true;
    }
    return IMessage::deliver(receivers, target);
}

CMsgPDCCalibrationDone::SValues CMsgPDCCalibrationDone::last()
{
    std::lock_guard<std::mutex> lock(g_lastMutex);
    return g_last;
}

}  // namespace PDCI
