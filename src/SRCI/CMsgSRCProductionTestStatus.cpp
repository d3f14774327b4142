/*
 * Builds, streams and traces a message of three values: a test, whether it is enabled, and its
 * status. The typed send fills a new message and hands it to the sender's send. For the trace, the
 * numbers are turned into words first, and only then is the line opened and written.
 */
#include "SRCI/CMsgSRCProductionTestStatus.h"

#include "MSGI/CMsgTracer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "SYMI/RunModes.h"
#include "TCSI/Trace.h"

#include <string>

MSGI_DEFINE_MESSAGE_CLASS(SRCI::CMsgSRCProductionTestStatus, "CMsgSRCProductionTestStatus", 8);

namespace SRCI {

namespace {

// Indexed by the status value, so the order must stay that of kStatusNotYetDone, kStatusPassed and
// kStatusFailed.
const char* const kStatusWords[] = {"eStatusNotYetDone", "eStatusPassed", "eStatusFailed"};

std::string testName(std::int32_t test)
{
    // Ids from 0 to kSubModeCount - 1 have a name; an id of -1 is written as the digits "-1".
    if (test >= 0 && test < SYMI::kSubModeCount) {
        return SYMI::getSubModeName(test);
    }
    return std::to_string(test);
}

}  // namespace

std::uint32_t CMsgSRCProductionTestStatus::CMsgSRCProductionTestStatusSender::sendMsgSRCProductionTestStatus(
    std::int32_t test, bool isEnabled, std::int32_t status)
{
    auto* message = new CMsgSRCProductionTestStatus();
    message->m_test = test;
    message->m_isEnabled = isEnabled;
    message->m_status = status;
    return send(message);
}

void CMsgSRCProductionTestStatus::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Test", m_test));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("IsEnabled", m_isEnabled));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Status", m_status));
}

void CMsgSRCProductionTestStatus::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    std::string text = "Test: " + testName(m_test) + "  Enabled: " + (m_isEnabled ? "True" : "False") + "  Status: ";
    // The range check guards the array index: 2 adds eStatusFailed, while 3 leaves the text ending
    // after "Status: ".
    if (m_status >= kStatusNotYetDone && m_status <= kStatusFailed) {
        text += kStatusWords[m_status];
    }
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    line->writeString(text);
}

}  // namespace SRCI
