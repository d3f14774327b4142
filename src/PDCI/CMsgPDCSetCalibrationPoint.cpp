/*
 * Streams the two coordinates of a point and keeps a process-wide copy of the ones last delivered,
 * which `last` hands out by value.
 */
#include "PDCI/CMsgPDCSetCalibrationPoint.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(PDCI::CMsgPDCSetCalibrationPoint, "CMsgPDCSetCalibrationPoint", 12);

namespace PDCI {

namespace {
std::mutex g_lastMutexMsgPDCSetCalibrationPoint;
CMsgPDCSetCalibrationPoint::SValues g_lastMsgPDCSetCalibrationPoint;
}  // namespace

void CMsgPDCSetCalibrationPoint::describe([[maybe_unused]] SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionY", m_positionY));
}

bool CMsgPDCSetCalibrationPoint::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        std::lock_guard<std::mutex> lock(g_lastMutexMsgPDCSetCalibrationPoint);
        // Tells a delivered point (0, 0) from the initial zeros.
        g_lastMsgPDCSetCalibrationPoint.seen = true;
        g_lastMsgPDCSetCalibrationPoint.positionX = m_positionX;
        g_lastMsgPDCSetCalibrationPoint.positionY = m_positionY;
    }
    // Runs after the lock is released, and its answer does not affect what was recorded.
    return IMessage::deliver(receivers, target);
}

CMsgPDCSetCalibrationPoint::SValues CMsgPDCSetCalibrationPoint::last()
{
    std::lock_guard<std::mutex> lock(g_lastMutexMsgPDCSetCalibrationPoint);
    // The returned copy is made before the lock guard is destroyed, so both coordinates come from
    // the same message.
    return g_lastMsgPDCSetCalibrationPoint;
}

}  // namespace PDCI
