/*
 * Carries a subsystem through creation, configuration, start, run modes and termination by driving
 * a stitch manager and a mode changer. Creation has to come first, since the steps up to
 * termination dereference these objects without a test, while doTerminate and the queries of the
 * current mode allow for a missing mode changer. Entering a run mode picks at most one event from
 * run mode and sub mode and posts it with the step's token; preparing a mode change calls the mode
 * changer directly instead. The predicates at the end classify a pair of run mode and sub mode
 * handed in and don't look at the current state.
 */
#include "SWC/CSewingControllerMGR.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSewingController.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcModeChanger.h"
#include "SWC/SWCEvents.h"

#include "LMSI/ILengthMeasurementSystemMGR.h"
#include "PLAI/IPersistenceMGR.h"
#include "SYMI/RunModes.h"
#include "USPI/IUniversalSewingProcessor.h"

#include <algorithm>
#include <initializer_list>

namespace SWC {

namespace {

// The source name of a refused post to the mode changer.
constexpr const char* kModeChangerSource = "CSwcModeChanger";

// Sub modes the classifications and run-mode entries name.
constexpr std::int32_t kSubFreeHand = 5;
constexpr std::int32_t kSubZRGSewing = 6;
constexpr std::int32_t kSubAdjustmentBalance = 108;
constexpr std::int32_t kSubCalibrationButtonhole = 109;
constexpr std::int32_t kSubCleanThreadCatcher = 166;

// Service and production-test sub modes that sew as in run mode Sewing.
constexpr std::int32_t kServiceSewingSubModes[] = {107, 115, 116, 118, 130, 131, 160};
// Sub modes that belong to no silent state.
constexpr std::int32_t kNotSilentSubModes[] = {0, 1, 5, 6, 107, 108, 109, 115, 116, 118, 130, 131, 160, 166, 183};
// Sub modes of a working state in the sewing run modes.
constexpr std::int32_t kWorkingSubModes[] = {5, 6, 107, 108, 115, 116, 118, 130, 131, 160, 174, 175, 177, 205};

// The array size is deduced, so a sub mode can be added to a table without a count to keep in
// step.
template <std::size_t N> bool contains(const std::int32_t (&values)[N], std::int32_t value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

bool isOneOf(std::int32_t runMode, std::initializer_list<std::int32_t> runModes)
{
    return std::find(runModes.begin(), runModes.end(), runMode) != runModes.end();
}

}  // namespace

CSewingControllerMGR::CSewingControllerMGR() = default;

CSewingControllerMGR::~CSewingControllerMGR()
{
    // The processor outlives this manager: it must not call into members that are gone.
    if (m_processor != nullptr) {
        m_processor->registerErrorHandler(nullptr);
        // Clears the shared pointer only while it still names this processor; one set by somebody
        // else in between stays.
        if (CSWCHelper::getProcessor() == m_processor) {
            CSWCHelper::setProcessor(nullptr);
        }
    }
}

void CSewingControllerMGR::doCreateSubSystem()
{
    // The order matters: the mode changer gets a raw pointer to the stitch manager, and
    // takeProcessor asks the mode changer for its controller.
    m_stitchManager = std::make_unique<CStitchManager>(findThread());
    m_modeChanger = std::make_unique<CSwcModeChanger>(getName(), m_stitchManager.get(), this, findThread());
    takeProcessor();
}

void CSewingControllerMGR::takeProcessor()
{
    // The controller took the shared processor, or reported that there is none.
    m_processor = m_modeChanger->getController()->getItsIUniversalSewingProcessor();
    // Having no processor is no failure of the creation: the pointer stays null and the later uses
    // test it.
    if (m_processor == nullptr) {
        return;
    }
    m_processor->registerErrorHandler(&m_errorHandler);
    m_processor->prepareLinks(false);
}

bool CSewingControllerMGR::doResolveRelations()
{
    // Each ask records the use with the system manager; the length
    // measurement is optional.
    LMSI::ILengthMeasurementSystemMGR::getInstance();
    return PLAI::IPersistenceMGR::getInstance() != nullptr;
}

bool CSewingControllerMGR::doReadConfiguration()
{
    return m_modeChanger->readConfiguration();
}

void CSewingControllerMGR::doInitialize(SYMI::CTokenRef token)
{
    // Both results are taken before either is judged, so a failed stitch manager doesn't keep the
    // mode changer from initializing.
    const bool stitchManagerStarted = m_stitchManager->startBehavior();
    const bool modeChangerStarted = m_modeChanger->initialize();
    if (modeChangerStarted && m_processor != nullptr) {
        // Once the controller is wired it hears the machine's links enter
        // their scope again, so every machine control input (the single or
        // combination mode among them) is published from the start.
        // A controller that listens already keeps listening.
        CSewingController* controller = m_modeChanger->getController();
        // True when the callbacks weren't registered yet; then the registration below lasts only
        // for this one pass over the links.
        const bool listensHere = !controller->areCallbacksRegistered();
        if (listensHere) {
            controller->registerCallbacks();
        }
        m_processor->prepareLinks(false);
        if (listensHere) {
            controller->unregisterCallbacks();
        }
    }
    // A missing processor doesn't fail the token here, only the two results do.
    if (!stitchManagerStarted || !modeChangerStarted) {
        token.fail();
    }
}

void CSewingControllerMGR::doStart()
{
    m_modeChanger->doStart();
}

void CSewingControllerMGR::doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    CSwcModeChanger& changer = *m_modeChanger;
    switch (runMode) {
    case SYMI::kRunModeSewing:
        genEvent<evSWCEnterSewingMode>(changer, kModeChangerSource, 101, std::move(token));
        return;
    case SYMI::kRunModeEmbroidery:
        genEvent<evSWCEnterEmbroideryMode>(changer, kModeChangerSource, 102, std::move(token));
        return;
    case SYMI::kRunModeService:
    case SYMI::kRunModeProductionTest:
        // Sub mode 115 posts the sewing event, 108 the balance adjustment and 5 free-hand sewing
        // through enterRegulatorSewing; 109 fits none of them, so no event is posted.
        if (subMode == kSubAdjustmentBalance) {
            enterServiceBalanceAdjustment(std::move(token));
        } else if (contains(kServiceSewingSubModes, subMode)) {
            genEvent<evSWCEnterSewingMode>(changer, kModeChangerSource, 103, std::move(token));
        } else {
            enterRegulatorSewing(subMode, std::move(token));
        }
        return;
    case SYMI::kRunModeStitchRegulator:
        enterRegulatorSewing(subMode, std::move(token));
        return;
    default:
        // No entry: the token goes when this step returns.
        return;
    }
}

void CSewingControllerMGR::enterRegulatorSewing(std::int32_t subMode, SYMI::CTokenRef token)
{
    if (subMode == kSubFreeHand) {
        genEvent<evSWCEnterFreeHandSewing>(*m_modeChanger, kModeChangerSource, 104, std::move(token));
    } else if (subMode == kSubZRGSewing) {
        genEvent<evSWCEnterZRGSewingMode>(*m_modeChanger, kModeChangerSource, 105, std::move(token));
    }
}

void CSewingControllerMGR::enterServiceBalanceAdjustment(SYMI::CTokenRef token)
{
    genEvent<evSWCEnterServiceBalanceAdjustmentMode>(*m_modeChanger, kModeChangerSource, 106, std::move(token));
}

void CSewingControllerMGR::doPrepareModeChange(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    // A direct call, not an event: the token is released only after it has returned, so the step
    // can't end sooner.
    m_modeChanger->prepareModeChange(runMode, subMode);
    token.reset();
}

void CSewingControllerMGR::prepareTermination(SYMI::CTokenRef token)
{
    genEvent<evSWCPrepareTerminate>(*m_modeChanger, kModeChangerSource, 107, std::move(token));
}

void CSewingControllerMGR::doTerminate()
{
    // Without a mode changer, as before the create step, there is nothing to tell. The event
    // carries no token, so nothing here ties the step's end to its handling.
    if (m_modeChanger != nullptr) {
        genEvent<evSWCTerminate>(*m_modeChanger, kModeChangerSource, 108);
    }
}

bool CSewingControllerMGR::isInSewingMode() const
{
    return m_modeChanger != nullptr && m_modeChanger->isInSewingMode();
}

bool CSewingControllerMGR::isInSilentMode() const
{
    return m_modeChanger != nullptr && m_modeChanger->isInSilentMode();
}

bool CSewingControllerMGR::isSewingIdleMode(std::int32_t runMode, std::int32_t subMode) const
{
    if (isOneOf(runMode, {SYMI::kRunModeSewing, SYMI::kRunModeStitchRegulator})) {
        return true;
    }
    // In setup 109 and 166 are excepted; 109 is the one isButtonholeCalibrationMode accepts.
    return runMode == SYMI::kRunModeSetup && subMode != kSubCalibrationButtonhole && subMode != kSubCleanThreadCatcher;
}

bool CSewingControllerMGR::isButtonholeCalibrationMode(std::int32_t runMode, std::int32_t subMode) const
{
    return runMode == SYMI::kRunModeSetup && subMode == kSubCalibrationButtonhole;
}

bool CSewingControllerMGR::isSewingSilentMode(std::int32_t runMode, std::int32_t subMode) const
{
    // Silent and working aren't opposites: sub mode 174 in run mode Sewing answers true to both,
    // 109 in Service false to both.
    return isOneOf(runMode, {SYMI::kRunModeSewing, SYMI::kRunModeService, SYMI::kRunModeSetup,
                             SYMI::kRunModeProductionTest, SYMI::kRunModeStitchRegulator}) &&
           !contains(kNotSilentSubModes, subMode);
}

bool CSewingControllerMGR::isSewingWorkingMode(std::int32_t runMode, std::int32_t subMode) const
{
    // Default and idle count as working by this rule in these two run modes alone; in service and
    // production test only the table decides.
    if (isOneOf(runMode, {SYMI::kRunModeSewing, SYMI::kRunModeStitchRegulator}) &&
        (subMode == SYMI::kSubModeDefault || subMode == SYMI::kSubModeIdle)) {
        return true;
    }
    return isOneOf(runMode, {SYMI::kRunModeSewing, SYMI::kRunModeService, SYMI::kRunModeProductionTest,
                             SYMI::kRunModeStitchRegulator}) &&
           contains(kWorkingSubModes, subMode);
}

}  // namespace SWC
