#include "TCS/CConsoleTraceController.h"

#include "TCS/ControllerLines.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/CNullWriter.h"
#include "BTI/ITypedWriter.h"

namespace TCS {

namespace {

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
    getTimeSince(m_start, seconds, millis);
}

void CConsoleTraceController::assertionFailed(std::uint32_t, const char* file, std::int32_t line)
{
    showAssertionLine(file, line);
}

}  // namespace TCS
