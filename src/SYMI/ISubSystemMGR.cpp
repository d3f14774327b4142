/*
 * Supplies the default behaviour of the life-cycle steps and routes a run-mode change to the
 * matching entry operation. dispatchRunModeEntry records the modes and picks the operation. By
 * default the entries end in doEnterRunMode, either through a mode-specific hook that reads the
 * recorded modes or through enterRunModeFromHelper, which receives them as arguments. The token
 * travels along by value, so defaults that keep no copy let the step complete once the calls have
 * returned.
 */
#include "SYMI/ISubSystemMGR.h"

#include "SYMI/RunModes.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"

namespace SYMI {

ISubSystemMGR::~ISubSystemMGR()
{
    // A missing thread manager is accepted, so a subsystem may be destroyed when there is none.
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
        threads->unregisterOwner(this);
    }
}

void ISubSystemMGR::doCalibrate(CTokenRef /*token*/)
{
}

void ISubSystemMGR::reservedHook()
{
}

void ISubSystemMGR::doEnterEmbroidery(CTokenRef token)
{
    doEnterRunMode(m_currentRunMode, m_currentSubMode, token);
}

void ISubSystemMGR::enterEmbroidery(std::int32_t subMode, CTokenRef token)
{
    m_currentSubMode = subMode;
    m_currentRunMode = kRunModeEmbroidery;
    doEnterEmbroidery(token);
}

void ISubSystemMGR::enterProductionTest(std::int32_t subMode, CTokenRef token)
{
    // Must be set before the call, because enterService reads this member to tell a production
    // test from a plain service entry.
    m_currentRunMode = kRunModeProductionTest;
    enterService(subMode, token);
}

void ISubSystemMGR::doEnterQuiltingRobotMode(CTokenRef token)
{
    doEnterRunMode(m_currentRunMode, m_currentSubMode, token);
}

void ISubSystemMGR::enterQuiltingRobotMode(std::int32_t subMode, CTokenRef token)
{
    m_currentSubMode = subMode;
    m_currentRunMode = kRunModeRovlix;
    doEnterQuiltingRobotMode(token);
}

void ISubSystemMGR::enterService(std::int32_t subMode, CTokenRef token)
{
    // Run mode 4 is kept and any other value becomes service: dispatching 4 ends in
    // doEnterRunMode(4, subMode), dispatching 2 in doEnterRunMode(2, subMode). Since the dispatch
    // stores 2 first, a service entry after a production test does not inherit the old 4.
    const std::int32_t runMode = m_currentRunMode == kRunModeProductionTest ? kRunModeProductionTest : kRunModeService;
    enterRunModeFromHelper(runMode, subMode, token);
}

void ISubSystemMGR::enterSetup(std::int32_t subMode, CTokenRef token)
{
    // Unlike enterSewing, this stores nothing in the members; the current modes are those
    // dispatchRunModeEntry recorded.
    enterRunModeFromHelper(kRunModeSetup, subMode, token);
}

void ISubSystemMGR::doEnterSewing(CTokenRef token)
{
    doEnterRunMode(m_currentRunMode, m_currentSubMode, token);
}

void ISubSystemMGR::enterSewing(std::int32_t subMode, CTokenRef token)
{
    m_currentSubMode = subMode;
    m_currentRunMode = kRunModeSewing;
    doEnterSewing(token);
}

void ISubSystemMGR::doEnterStitchRegulator(CTokenRef token)
{
    doEnterRunMode(m_currentRunMode, m_currentSubMode, token);
}

void ISubSystemMGR::enterStitchRegulator(std::int32_t subMode, CTokenRef token)
{
    m_currentSubMode = subMode;
    m_currentRunMode = kRunModeStitchRegulator;
    doEnterStitchRegulator(token);
}

void ISubSystemMGR::doEnterUICalibration(CTokenRef token)
{
    doEnterRunMode(m_currentRunMode, m_currentSubMode, token);
}

void ISubSystemMGR::enterUICalibration(std::int32_t subMode, CTokenRef token)
{
    m_currentSubMode = subMode;
    m_currentRunMode = kRunModeUICalibration;
    doEnterUICalibration(token);
}

void ISubSystemMGR::doPostCalibrate(CTokenRef /*token*/)
{
}

void ISubSystemMGR::prepareModeChange(CTokenRef /*token*/)
{
    onPrepareModeChange();
}

void ISubSystemMGR::onPrepareModeChange()
{
}

void ISubSystemMGR::doPrepareModeChange(std::int32_t /*runMode*/, std::int32_t /*subMode*/, CTokenRef token)
{
    // The target modes are dropped here, so an override that needs them has to replace this
    // operation rather than prepareModeChange.
    prepareModeChange(token);
}

void ISubSystemMGR::prepareTermination(CTokenRef /*token*/)
{
}

void ISubSystemMGR::doStart()
{
}

void ISubSystemMGR::onFatalError()
{
}

void ISubSystemMGR::onSystemCalibrated()
{
}

void ISubSystemMGR::onSystemInitialized()
{
}

// An override whose work outlasts the call must keep a copy of the token, or the step counts as
// done too early.
void ISubSystemMGR::doEnterRunMode(std::int32_t /*runMode*/, std::int32_t /*subMode*/, CTokenRef /*token*/)
{
}

void ISubSystemMGR::enterRunModeFromHelper(std::int32_t runMode, std::int32_t subMode, CTokenRef token)
{
    doEnterRunMode(runMode, subMode, token);
}

void ISubSystemMGR::dispatchRunModeEntry(std::int32_t runMode, std::int32_t subMode, CTokenRef token)
{
    // Recorded before the switch because default hooks such as doEnterSewing take the modes from
    // these members.
    m_currentRunMode = runMode;
    m_currentSubMode = subMode;
    switch (runMode) {
    case kRunModeSewing:
        enterSewing(subMode, token);
        break;
    case kRunModeEmbroidery:
        enterEmbroidery(subMode, token);
        break;
    case kRunModeService:
        enterService(subMode, token);
        break;
    case kRunModeSetup:
        enterSetup(subMode, token);
        break;
    case kRunModeProductionTest:
        enterProductionTest(subMode, token);
        break;
    case kRunModeUICalibration:
        enterUICalibration(subMode, token);
        break;
    case kRunModeStitchRegulator:
        enterStitchRegulator(subMode, token);
        break;
    case kRunModeRovlix:
        enterQuiltingRobotMode(subMode, token);
        break;
    default:
        // The token goes with this call, so the step still completes.
        assertionFailed("ISubSystemMGR", 325);
        break;
    }
}

}  // namespace SYMI
