/*
 * Takes over as trace controller on construction, answers each request for a log or trace line
 * with a new null writer, and counts from the assertions its base class gathers.
 */
#include "support/CAssertionRecorder.h"

#include "TCSI/CNullWriter.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <utility>

namespace testsupport {

// The previous controller is fetched before the body installs this one; fetched later, it would be
// this object itself.
CAssertionRecorder::CAssertionRecorder() : m_previous(TCSI::getTraceController())
{
    TCSI::setTraceController(this);
}

CAssertionRecorder::~CAssertionRecorder()
{
    TCSI::setTraceController(m_previous);
}

MMU::CRcPtr<BTI::ITypedWriter> CAssertionRecorder::openLogToFileLine(const char* /*fileName*/)
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new TCSI::CNullWriter());
}

MMU::CRcPtr<BTI::ITypedWriter> CAssertionRecorder::openLogLine()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new TCSI::CNullWriter());
}

MMU::CRcPtr<BTI::ITypedWriter> CAssertionRecorder::openTraceDestination()
{
    return MMU::CRcPtr<BTI::ITypedWriter>(new TCSI::CNullWriter());
}

// File and line must both match exactly, so a differently spelled path counts 0.
std::size_t CAssertionRecorder::count(const std::string& file, std::int32_t line)
{
    const auto assertions = getAssertions();
    return static_cast<std::size_t>(std::count(assertions.begin(), assertions.end(), std::make_pair(file, line)));
}

}  // namespace testsupport
