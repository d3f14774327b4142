// A trace controller of the element model tests: the tests' line recorder, counting the element model's ("USP") Error lines.
#pragma once

#include "params/CLockedTraceRecorder.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "OSSLinux/COSServiceMGR.h"

#include <memory>

namespace stitchmodeltest {

using paramstest::SRecordedLine;

class CElementTraceRecorder : public paramstest::CLockedTraceRecorder {
public:
    CElementTraceRecorder() : CLockedTraceRecorder(TCSI::Channel::USP) {}
};

// Installs a recorder as the trace controller for its lifetime, with the
// OS-service table that trace lines need.
class CInstalledTraceRecorder : public CElementTraceRecorder {
public:
    CInstalledTraceRecorder() : m_previous(TCSI::getTraceController()) { TCSI::setTraceController(this); }
    ~CInstalledTraceRecorder() override { TCSI::setTraceController(m_previous); }
    CInstalledTraceRecorder(const CInstalledTraceRecorder&) = delete;
    CInstalledTraceRecorder& operator=(const CInstalledTraceRecorder&) = delete;

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    TCSI::ITraceController* m_previous{nullptr};
};

}  // namespace stitchmodeltest
