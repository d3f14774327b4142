// The trace controller on a thread of its own, its files in a sandboxed data directory and fake monitor ports.
#pragma once

#include "support/OxfFixture.h"

#include "TCS/CTraceController.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SPDI/IProtokollCB.h"
#include "support/CFakeProtokollPort.h"
#include "SPDI/IProtokollPort.h"
#include "MMU/CGenericRcPtr.h"
#include "oxf/OMThread.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace diagtest {

inline std::string ulong(std::uint32_t value)
{
    return testsupport::encodeULong(value);
}
inline std::string text(const std::string& value)
{
    return testsupport::encodeText(value);
}

// A sandbox data directory with the file access on it, and the OS services.
class DiagnosticsFixture : public OxfFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The file's bytes in the data directory ("" when it is missing).
    std::string readDataFile(const std::string& name) const;
    void writeDataFile(const std::string& name, const std::string& bytes) const;
    std::filesystem::path dataDirectory() const { return m_root / "AppData"; }

    // Makes the controller on the thread "TCS", installs it, starts it and,
    // when `withPorts`, gives it fake ports for channels 81 and 80.
    void startController(bool withPorts = true);
    void stopController();

    std::filesystem::path m_root;
    std::filesystem::path m_previous;
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<TCS::CTraceController> m_controller;
    std::unique_ptr<SPDI::IProtokollCB> m_monitorCB;
    std::unique_ptr<SPDI::IProtokollCB> m_traceCB;
    std::unique_ptr<testsupport::CFakeProtokollPort> m_monitorPort;
    std::unique_ptr<testsupport::CFakeProtokollPort> m_tracePort;
};

}  // namespace diagtest
