/*
 * Streams an id and a result flag, and remembers both for the whole process whenever such a
 * message is delivered. The values are recorded before the receivers are served, so a receiver
 * that calls `last` finds this message's values or newer ones.
 */
#include "PDCI/CMsgPDCCalibrationResult.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <mutex>

MSGI_DEFINE_MESSAGE_CLASS(PDCI::CMsgPDCCalibrationResult, "CMsgPDCCalibrationResult", 12);

namespace PDCI {

namespace {
std::mutex g_lastMutexMsgPDCCalibrationResult;
CMsgPDCCalibrationResult::SValues g_lastMsgPDCCalibrationResult;
}  // namespace

void CMsgPDCCalibrationResult::describe([[maybe_unused]] SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MsgId", m_msgId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Result", m_result));
}

bool CMsgPDCCalibrationResult::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    {
        // One lock covers all three fields, so `last` never pairs the id of one message with the
        // result of another.
        std::lock_guard<std::mutex> lock(g_lastMutexMsgPDCCalibrationResult);
        g_lastMsgPDCCalibrationResult.seen = true;
        g_lastMsgPDCCalibrationResult.msgId = m_msgId;
        g_lastMsgPDCCalibrationResult.result = m_result;
    }
    return IMessage::deliver(receivers, target);
}

CMsgPDCCalibrationResult::SValues CMsgPDCCalibrationResult::last()
{
    std::lock_guard<std::mutex> lock(g_lastMutexMsgPDCCalibrationResult);
    return g_lastMsgPDCCalibrationResult;
}

}  // namespace PDCI
