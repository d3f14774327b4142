#include "TCS/CConsoleTraceController.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/CNullWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/ITypedWriter.h"

namespace TCS {

namespace {

thread_local bool t_reporting = false;

MMU::CRcPtr<BTI::ITypedWriter> makeNullLine()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new TCSI::CNullWriter);
}

}  // namespace

CConsoleTraceController::CConsoleTraceController()
{
    OSSI::getTimeStamp(m_start);
}

void CConsoleTraceController::getLogSnapshot(std::vector<TCSI::CLogEntry>&)
{
    // There is no log: the list stays as it is.
}

MMU::CRcPtr<BTI::ITypedWriter> CConsoleTraceController::openLogToFileLine(const char*)
{
    return makeNullLine();
}

MMU::CRcPtr<BTI::ITypedWriter> CConsoleTraceController::openLogLine()
{
    return makeNullLine();
}

MMU::CRcPtr<BTI::ITypedWriter> CConsoleTraceController::openTraceDestination()
{
    return makeNullLine();
}

void CConsoleTraceController::getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis)
{
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    const std::uint64_t micros = now - m_start;
    seconds = static_cast<std::uint32_t>(micros / 1'000'000);
    millis = static_cast<std::uint32_t>(micros % 1'000'000 / 1000);
}

void CConsoleTraceController::assertionFailed(std::uint32_t, const char* file, std::int32_t line)
{
    if (t_reporting) {
        return;
    }
    t_reporting = true;
    // Shown whatever the channel's level: an assertion is never a detail.
    TCSI::openTraceLine(TCSI::Channel::TCS, TCSI::kFatalError, TCSI::kDefault)
        ->writeText("Assertion failed! (")
        .writeText(file)
        .writeText(":")
        .writeLong(line)
        .writeText(")");
    t_reporting = false;
}

}  // namespace TCS
