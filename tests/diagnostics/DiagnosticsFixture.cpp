#include "DiagnosticsFixture.h"
#include "support/FileBytes.h"

#include "TCS/CMonitorCB.h"
#include "TCS/CTraceCB.h"
#include "TCS/CTraceController.h"
#include "TCSI/Trace.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "oxf/OMThread.h"

#include <unistd.h>

#include <utility>

namespace diagtest {

namespace fs = std::filesystem;

namespace {
int s_counter = 0;
}  // namespace

void DiagnosticsFixture::SetUp()
{
    OxfFixture::SetUp();
    m_previous = fs::current_path();
    m_root = fs::temp_directory_path() / ("vxk_diag_" + std::to_string(::getpid()) + "_" + std::to_string(s_counter++));
    fs::create_directories(m_root / "AppData");
    fs::current_path(m_root);
    m_services = std::make_unique<OSSLinux::COSServiceMGR>();
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((m_root / "SimulatorVelmoraQ71").string()));
}

void DiagnosticsFixture::TearDown()
{
    stopController();
    FSAI::IAbstractFactory::destroyInstance();
    m_services.reset();
    fs::current_path(m_previous);
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
    OxfFixture::TearDown();
}

std::string DiagnosticsFixture::readDataFile(const std::string& name) const
{
    return testsupport::readFile(dataDirectory() / name);
}

void DiagnosticsFixture::writeDataFile(const std::string& name, const std::string& bytes) const
{
    testsupport::writeFile(dataDirectory() / name, bytes);
}

void DiagnosticsFixture::startController(bool withPorts)
{
    m_thread = std::make_unique<OMThread>("TCS", 26, 0, 200);
    m_controller = std::make_unique<TCS::CTraceController>(m_thread.get());
    if (withPorts) {
        auto monitorCB = std::make_unique<TCS::CMonitorCB>();
        auto traceCB = std::make_unique<TCS::CTraceCB>();
        monitorCB->setController(m_controller.get());
        traceCB->setController(m_controller.get());
        m_monitorPort = std::make_unique<testsupport::CFakeProtokollPort>(81, monitorCB.get());
        m_tracePort = std::make_unique<testsupport::CFakeProtokollPort>(80, traceCB.get());
        m_monitorCB = std::move(monitorCB);
        m_traceCB = std::move(traceCB);
        m_controller->setChannels(m_monitorPort.get(), m_tracePort.get());
    }
    TCSI::setTraceController(m_controller.get());
    ASSERT_TRUE(m_controller->startBehavior());
    settle();
}

void DiagnosticsFixture::stopController()
{
    if (m_controller == nullptr) {
        return;
    }
    settle();
    TCSI::setTraceController(nullptr);
    m_controller->setChannels(nullptr, nullptr);
    m_controller.reset();
    m_monitorPort.reset();
    m_tracePort.reset();
    m_monitorCB.reset();
    m_traceCB.reset();
    m_thread.reset();
}

}  // namespace diagtest
