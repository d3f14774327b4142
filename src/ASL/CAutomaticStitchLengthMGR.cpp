/*
 * Creates, starts and tears down the regulator's two state machines and turns run-mode changes
 * into flags and requests on them. The create step must come first and the terminate step last,
 * because the steps in between need both objects. Where one token serves several calls, it is
 * moved only into the last of them, since a moved-from token must not be passed on.
 */
#include "ASL/CAutomaticStitchLengthMGR.h"

#include "ASL/CASL.h"
#include "ASL/CMode.h"
#include "SYMI/CSubSystemSlot.h"
#include "SYMI/RunModes.h"
#include "TCSI/Assert.h"

namespace ASL {

namespace {
SYMI::CSubSystemSlot<CAutomaticStitchLengthMGR> g_slot{"CAutomaticStitchLengthMGR", 43, 44};
}  // namespace

CAutomaticStitchLengthMGR::CAutomaticStitchLengthMGR() = default;

// Defined here, where CMode and CASL are complete types, because the unique_ptr members need that
// to delete them.
CAutomaticStitchLengthMGR::~CAutomaticStitchLengthMGR() = default;

void CAutomaticStitchLengthMGR::setInstance(CAutomaticStitchLengthMGR* manager)
{
    g_slot.set(manager);
}

CAutomaticStitchLengthMGR* CAutomaticStitchLengthMGR::getInstance()
{
    return g_slot.get();
}

const CAslConfigurations* CAutomaticStitchLengthMGR::getConfiguration() const
{
    // The result is null before the create step and after terminate, so callers must check it.
    return m_asl ? &m_asl->getConfiguration() : nullptr;
}

void CAutomaticStitchLengthMGR::doCreateSubSystem()
{
    OMThread* thread = getThread();
    // The mode machine comes first because the main state machine is constructed with a reference
    // to it.
    m_mode = std::make_unique<CMode>(thread);
    m_asl = std::make_unique<CASL>(*m_mode, thread);
    VXK_CHECK(m_asl != nullptr, "CAutomaticStitchLengthMGR", 1);
}

bool CAutomaticStitchLengthMGR::doResolveRelations()
{
    return m_asl->doResolveRelations();
}

bool CAutomaticStitchLengthMGR::doReadConfiguration()
{
    return m_asl->doReadConfiguration();
}

void CAutomaticStitchLengthMGR::doInitialize(SYMI::CTokenRef token)
{
    m_mode->start(token);
    m_asl->doInitialize(std::move(token));
}

void CAutomaticStitchLengthMGR::doCalibrate(SYMI::CTokenRef token)
{
    m_asl->doCalibrate(std::move(token));
}

void CAutomaticStitchLengthMGR::doStart()
{
    m_asl->doStart();
}

void CAutomaticStitchLengthMGR::enterProductionTest(std::int32_t /*subMode*/, SYMI::CTokenRef /*token*/)
{
    m_asl->stopPollTimer();
}

void CAutomaticStitchLengthMGR::doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    // These two sub modes only stop the regulator: this method sets no run mode or flag for them
    // and hands the token to neither machine.
    if (subMode == kSubModeCalibrateThreadTension || subMode == kSubModeDifferenceWeightMeasurement) {
        m_asl->stopRegulator();
        return;
    }
    m_asl->requestCalibration();
    m_asl->setRunMode(runMode);
    // Both flags start from false here and the cases below raise them as needed. Sub mode 6 in the
    // service run mode raises both, while sub mode 5 outside service raises neither.
    m_asl->setServiceFlag(false);
    m_asl->setRegulatedSewingFlag(false);
    switch (subMode) {
    case kSubModeSensorTest:
        m_asl->setServiceFlag(true);
        m_asl->testZrgSensor(token);
        m_mode->testZrgSensor(std::move(token));
        break;
    case kSubModeZrgSewing:
    case kSubModeFreeHand:
        if (subMode == kSubModeZrgSewing) {
            m_asl->setRegulatedSewingFlag(true);
        }
        if (runMode == SYMI::kRunModeService) {
            m_asl->setServiceFlag(true);
        }
        m_asl->enterStitchRegulatorMode(token);
        m_mode->enterStitchRegulatorMode(std::move(token));
        break;
    default:
        // Sub mode 120 sets the flag; any other value that gets here clears it.
        m_asl->setAutoUpdateFlag(subMode == kSubModeFirmwareAutoUpdate);
        break;
    }
}

void CAutomaticStitchLengthMGR::prepareModeChange(SYMI::CTokenRef token)
{
    m_asl->prepareModeChange(token);
    m_mode->prepareModeChange(std::move(token));
}

void CAutomaticStitchLengthMGR::prepareTermination(SYMI::CTokenRef token)
{
    m_asl->prepareTermination(token);
    m_mode->prepareModeChange(token);
    m_mode->prepareTermination(std::move(token));
}

void CAutomaticStitchLengthMGR::doTerminate()
{
    // Receivers and reactive objects bound to this thread: they go here, not
    // with the manager at the program's end.
    m_asl.reset();
    // Goes last because the main state machine was built with a reference to this object.
    m_mode.reset();
}

}  // namespace ASL
