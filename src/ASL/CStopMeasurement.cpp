/*
 * Takes a reply from dataReceived through the command's own event queue to checkReply, which ends
 * the command as succeeded or failed. A termination request travels through the same queue, so a
 * result event posted before it is still meant to be judged.
 */
#include "ASL/CStopMeasurement.h"

#include "ASL/ASLEvents.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <array>
#include <cstdio>

namespace ASL {

CStopMeasurement::CStopMeasurement(OMThread* thread, CZRGReader& reader, CZRGWriter& writer)
    : OMReactive(thread),
      CFixedReplyCommand(reader, writer, "CStopMeasurement", 'J', 1, 100, true),
      m_working(*this, getRootState()),
      m_terminationPrepared(getRootState())
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CStopMeasurement", 1);
    getRootState().setDefault(m_working);
}

CStopMeasurement::~CStopMeasurement()
{
    // Must come before the state members are destroyed, because a late event would be dispatched
    // into them.
    stopDispatching();
}

void CStopMeasurement::dataReceived()
{
    VXK_CHECK(gen(new evASLCheckResult()), "CStopMeasurement", 2);
}

void CStopMeasurement::prepareTermination(SYMI::CTokenRef token)
{
    VXK_CHECK(gen(new evASLDoPrepareTerminate(std::move(token))), "CStopMeasurement", 3);
}

void CStopMeasurement::checkReply()
{
    const std::uint8_t answer = reply()[0];
    if (answer == kAcknowledge || answer == 'a' || answer == 'p') {
        succeed();
        // The command has already succeeded here; the Error line only records the reset and does
        // not change the result.
        if (answer == 'p') {
            TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, "ZRG-FOOT reset.");
        }
        return;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::ASL, TCSI::kError)) {
        std::array<char, 64> line{};
        std::snprintf(line.data(), line.size(), "CStopMeasurement failed. Received Data: %x", unsigned{answer});
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, line.data());
    }
    failedOnFirstByte();
}

}  // namespace ASL
