/*
 * Finds the mode the machine starts in by asking several sources in a fixed order; the first that
 * claims a mode wins. Once the system manager is done, one state asks for an automatic update and
 * the next for a production test, with the answers coming back as events. Then the service key,
 * the calibration key and the autorun file are tried in turn. If none decides, the welcome screen
 * runs and the foot flag and configured run mode settle it. The result goes through decide to the
 * mode controller, which also retires the keys, so they must be read before that call.
 */
#include "MAC/CStartupModeInvestigator.h"

#include "AUCI/IAUCPreferredModeProvider.h"
#include "MAC/CMACAutorunner.h"
#include "MAC/CModeController.h"
#include "MAC/CStartupKeyState.h"
#include "MAC/MACEvents.h"
#include "OSSI/Assert.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PDCI/ITouchControlMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "SRCI/IPTCPreferredModeProvider.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "VFM/CKeyCodeHandler.h"

namespace MAC {

namespace {

constexpr const char* kCStartupModeInvestigatorSource = "CStartupModeInvestigator";
// The same parameter as CModeController::kStitchRegulatorFootParameter; change both together.
constexpr std::int32_t kFootParameter = 248;
constexpr std::int32_t kWelcomeTextParameter = 259;
// The sub-mode entered together with run mode Service when the service key was pressed.
constexpr std::int32_t kSubModeIdleStartupModeInvestigator = 1;

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

CStartupModeInvestigatorState::CStartupModeInvestigatorState(CStartupModeInvestigator& owner, OMState& parent,
                                                             const char* name, EId id, OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

void CStartupModeInvestigatorState::enter()
{
    m_owner.enterState(*this);
}

void CStartupModeInvestigatorState::exit()
{
    m_owner.exitState(*this);
}

bool CStartupModeInvestigatorState::handle(const OMEvent& event)
{
    return m_owner.handleIn(*this, event);
}

CStartupModeInvestigator::CStartupModeInvestigator(CModeController* controller, PARI::CPublicParamSetPacker* machineSet,
                                                   OMThread* thread)
    : TCSI::CObservableReactive(thread),
      m_controller(controller),
      m_machineSet(machineSet),
      m_working(*this, getRootState(), "Working", CStartupModeInvestigatorState::kWorking, OMStateKind::Or),
      m_startingUp(*this, m_working, "StartingUp", CStartupModeInvestigatorState::kStartingUp),
      m_automaticUpdate(*this, m_working, "AutomaticUpdate", CStartupModeInvestigatorState::kAutomaticUpdate),
      m_productionTest(*this, m_working, "ProductionTest", CStartupModeInvestigatorState::kProductionTest),
      m_uiCalibration(*this, m_working, "UICalibration", CStartupModeInvestigatorState::kUICalibration),
      m_welcomeScreen(*this, m_working, "WelcomeScreen", CStartupModeInvestigatorState::kWelcomeScreen),
      m_stitchRegulator(*this, m_working, "StitchRegulator", CStartupModeInvestigatorState::kStitchRegulator),
      m_done(*this, getRootState(), "InvestigationDone", CStartupModeInvestigatorState::kInvestigationDone)
{
    VXK_CHECK(thread != nullptr, kCStartupModeInvestigatorSource, 1);
    getRootState().setDefault(m_working);
    m_working.setDefault(m_startingUp);
    // Without a thread the handler and both keys stay null; initialize then fails its token, and
    // the code that uses the keys later tests for null first.
    if (thread != nullptr) {
        // The handler is created first because both keys keep a raw pointer to it.
        m_keyCodeHandler = std::make_unique<VFM::CKeyCodeHandler>(thread);
        m_serviceKey = std::make_unique<CStartupKeyState>(kServiceKeyFunction, m_keyCodeHandler.get(), thread);
        m_calibrationKey = std::make_unique<CStartupKeyState>(kCalibrationKeyFunction, m_keyCodeHandler.get(), thread);
    }
    // Changes of the foot parameter arrive in onMsgPARParameterChanged; until one does,
    // m_footInstalled keeps its initial value.
    setListening(kFootParameter, true);
}

CStartupModeInvestigator::~CStartupModeInvestigator()
{
    withdrawObservable();
    // The key states leave the handler before it goes.
    m_serviceKey.reset();
    m_calibrationKey.reset();
    m_keyCodeHandler.reset();
}

void CStartupModeInvestigator::describe(SERI::ISerContext& context)
{
    // This text reaches chooseInitialMode in the StitchRegulator state, so it has no say when an
    // update, a production test, the service key or the autorun file has decided.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("SubMode", m_subMode));
}

void CStartupModeInvestigator::post(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), kCStartupModeInvestigatorSource, line);
}

void CStartupModeInvestigator::initialize(SYMI::CTokenRef token)
{
    // The handler must be running before the keys register with it, since a registration can
    // replay a key that is already held. If any part fails to start, the keys are not initialised.
    if (!startBehavior() || m_keyCodeHandler == nullptr || !m_keyCodeHandler->startBehavior()) {
        token.fail();
        return;
    }
    m_serviceKey->initialize(token);
    m_calibrationKey->initialize(token);
}

void CStartupModeInvestigator::deinitialize(SYMI::CTokenRef token)
{
    // Both keys get a copy of the token and the event below takes the last one, so the token
    // travels with three events.
    if (m_serviceKey != nullptr) {
        m_serviceKey->deinitialize(token);
        m_calibrationKey->deinitialize(token);
    }
    post(new evMACDeInit(std::move(token)), 2);
}

bool CStartupModeInvestigator::resolveRelations() const
{
    // No production test runs in this machine, so there is no manager whose
    // use to report.
    return m_serviceKey != nullptr && m_serviceKey->resolveRelations() && m_calibrationKey->resolveRelations();
}

void CStartupModeInvestigator::onSystemManagerDone()
{
    // Only StartingUp reacts to this event; a repeated call later changes nothing.
    post(new evMACSystemManagerDone(), 3);
}

// Mind the argument order: the sub-mode comes before the run mode here, in
// automaticUpdateRequested and in both events, while decide takes the run mode first. An answer
// (true, 1, 5) therefore ends in decide(5, 1).
void CStartupModeInvestigator::productionTestRequested(bool requested, std::int32_t subMode, std::int32_t runMode)
{
    post(new evMACProductionTest(requested, subMode, runMode), 4);
}

void CStartupModeInvestigator::automaticUpdateRequested(bool requested, std::int32_t subMode, std::int32_t runMode)
{
    post(new evMACAutomaticUpdate(requested, subMode, runMode), 5);
}

void CStartupModeInvestigator::onMsgMACEnterInitialMode(const MACI::CMsgMACEnterInitialMode& /*message*/)
{
    // Ends the calibration in UICalibration and cuts the wait short in WelcomeScreen; in the other
    // states the event has no effect.
    post(new evMACEnterInitialMode(), 6);
}

void CStartupModeInvestigator::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter || parameter->getId() != kFootParameter) {
        return;
    }
    // A null parameter counts as no foot, and the null test keeps its value from being read. Each
    // message overwrites the flag, so the last one handled before StitchRegulator counts.
    m_footInstalled = !parameter->isNull() && parameter->getValue()->getBool();
}

// On the calibration route this runs twice: first with UICalibration, then with the initial mode
// once the calibration has ended. Without a controller no mode is passed on, but the keys are
// still retired.
void CStartupModeInvestigator::decide(std::int32_t runMode, std::int32_t subMode)
{
    if (m_controller != nullptr) {
        m_controller->enterInitialRunMode(runMode, subMode);
    }
    deinitializeKeys();
}

void CStartupModeInvestigator::deinitializeKeys()
{
    if (m_serviceKey != nullptr) {
        // The start-up does not wait for the keys, hence the default token. A later deinitialize
        // finds them in Deinitialized, where the event is ignored, so repeating the request does
        // no harm.
        m_serviceKey->deinitialize(SYMI::CTokenRef());
        m_calibrationKey->deinitialize(SYMI::CTokenRef());
    }
}

bool CStartupModeInvestigator::tryCalibrationKey()
{
    if (m_calibrationKey == nullptr || !m_calibrationKey->isPressed()) {
        return false;
    }
    if (!isUICalibrationAvailable()) {
        traceError(
            "Calibration key: the touch calibration of the user interface is not available; starting as "
            "without the key");
        return false;
    }
    // Stays set through UICalibration and StitchRegulator until InvestigationDone is entered.
    m_waitingForCalibration = true;
    decide(SYMI::kRunModeUICalibration, 0);
    return true;
}

bool CStartupModeInvestigator::isUICalibrationAvailable() const
{
    // The user interface calibrates only with a touch control to ask.
    return m_uiCalibrationAvailable || PDCI::ITouchControlMGR::isInstalled();
}

bool CStartupModeInvestigator::tryAutorun()
{
    CMACAutorunner autorunner;
    // With nothing read there is neither a mode nor a script, and the caller goes on to the
    // welcome screen.
    if (!autorunner.read()) {
        return false;
    }
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    bool decided = autorunner.getModes(runMode, subMode);
    if (decided && runMode == SYMI::kRunModeUICalibration) {
        // Only the user interface's calibration ends that mode, and none is
        // running here: the machine would wait in it for ever.
        traceError(
            "autorunner.xml: RunMode UICalibration needs the touch calibration of the user interface; "
            "starting with the welcome screen");
        decided = false;
    } else if (decided && !SYMI::isServedRunMode(runMode)) {
        traceError(std::string("autorunner.xml: RunMode ") + SYMI::getRunModeName(runMode) +
                   " is not a mode of this machine; starting with the welcome screen");
        decided = false;
    }
    if (decided) {
        decide(runMode, subMode);
    }
    // Outside the test above on purpose: a file whose run mode was refused still has its script
    // run, while the false result leads to the welcome screen.
    if (m_scriptKeeper != nullptr) {
        autorunner.runScript(*m_scriptKeeper);
    }
    return decided;
}

// Serves both the system-initialized message and the choice of the welcome time. A missing set,
// parameter or value gives an empty text instead of stopping the start-up.
std::string CStartupModeInvestigator::getWelcomeText() const
{
    if (m_machineSet == nullptr) {
        return {};
    }
    const PARI::CParameterRef parameter = m_machineSet->getParameter(kWelcomeTextParameter);
    if (!parameter || parameter->isNull()) {
        return {};
    }
    return parameter->getValue()->getString();
}

void CStartupModeInvestigator::enterState(CStartupModeInvestigatorState& state)
{
    switch (state.getId()) {
    case CStartupModeInvestigatorState::kAutomaticUpdate:
        if (AUCI::IAUCPreferredModeProvider* provider = AUCI::IAUCPreferredModeProvider::findInstance()) {
            provider->askPreferredMode(*this);
        } else {
            // With no provider to ask, the state answers itself with "not requested". Posting the
            // answer keeps a single path through handleIn; without it the state would wait for an
            // event nobody sends. ProductionTest does the same.
            automaticUpdateRequested(false, 0, 0);
        }
        break;
    case CStartupModeInvestigatorState::kProductionTest:
        if (SRCI::IPTCPreferredModeProvider* provider = SRCI::IPTCPreferredModeProvider::findInstance()) {
            provider->askPreferredMode(*this);
        } else {
            productionTestRequested(false, 0, 0);
        }
        break;
    case CStartupModeInvestigatorState::kWelcomeScreen:
        m_welcomeTimeout = state.startTimeout(getWelcomeText() == "DEBUG" ? kDebugWelcomeMs : kWelcomeMs);
        break;
    case CStartupModeInvestigatorState::kInvestigationDone:
        m_waitingForCalibration = false;
        break;
    default:
        break;
    }
}

void CStartupModeInvestigator::exitState(CStartupModeInvestigatorState& state)
{
    if (state.getId() == CStartupModeInvestigatorState::kWelcomeScreen) {
        // An evMACEnterInitialMode can end the welcome screen while its timeout is still running,
        // so it is stopped on the way out.
        state.stopTimeout(m_welcomeTimeout);
    }
}

bool CStartupModeInvestigator::handleIn(CStartupModeInvestigatorState& state, const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (state.getId()) {
    case CStartupModeInvestigatorState::kWorking:
        // Handled in the parent state, so a de-initialisation ends the investigation from any
        // substate, without deciding a mode.
        if (id == MACI::evMACDeInitId) {
            return state.goTo(m_done);
        }
        return false;
    case CStartupModeInvestigatorState::kStartingUp:
        if (id == MACI::evMACSystemManagerDoneId) {
            return state.goTo(m_automaticUpdate);
        }
        return false;
    case CStartupModeInvestigatorState::kAutomaticUpdate:
        if (id == MACI::evMACAutomaticUpdateId) {
            const auto& answer = static_cast<const evMACAutomaticUpdate&>(event);
            // A requested update skips everything after it, including the keys and the autorun
            // file.
            if (answer.isRequested()) {
                decide(answer.getRunMode(), answer.getSubMode());
                return state.goTo(m_done);
            }
            return state.goTo(m_productionTest);
        }
        return false;
    case CStartupModeInvestigatorState::kProductionTest:
        if (id == MACI::evMACProductionTestId) {
            const auto& answer = static_cast<const evMACProductionTest&>(event);
            if (answer.isRequested()) {
                decide(answer.getRunMode(), answer.getSubMode());
                return state.goTo(m_done);
            }
            // The keys are read only now, so a press still counts while the two answers are
            // awaited. With both keys pressed, the service key wins.
            if (m_serviceKey != nullptr && m_serviceKey->isPressed()) {
                decide(SYMI::kRunModeService, kSubModeIdleStartupModeInvestigator);
                return state.goTo(m_done);
            }
            // Not final like the other decisions: the machine enters the calibration mode, but the
            // investigation stays open to choose the initial mode afterwards.
            if (tryCalibrationKey()) {
                return state.goTo(m_uiCalibration);
            }
            if (tryAutorun()) {
                return state.goTo(m_done);
            }
            // Sent on this route only; an update, a production test, a key or an accepted autorun
            // mode skips both the message and the welcome screen.
            sendMsgMACSystemInitialized(getWelcomeText());
            return state.goTo(m_welcomeScreen);
        }
        return false;
    case CStartupModeInvestigatorState::kUICalibration:
        if (id == MACI::evMACEnterInitialModeId) {
            return state.goTo(m_stitchRegulator);
        }
        return false;
    case CStartupModeInvestigatorState::kWelcomeScreen:
        if (id == MACI::evMACEnterInitialModeId ||
            CStartupModeInvestigatorState::isTimeoutOf(event, m_welcomeTimeout)) {
            return state.goTo(m_stitchRegulator);
        }
        return false;
    case CStartupModeInvestigatorState::kStitchRegulator:
        // This state waits for nothing from outside: the null event carries it on. The foot flag
        // is read here, after the welcome screen or calibration, so changes handled during them
        // are included.
        if (event.isNull()) {
            const SModePair initial = CModeController::chooseInitialMode(m_footInstalled, m_runMode);
            decide(initial.runMode, initial.subMode);
            return state.goTo(m_done);
        }
        return false;
    // InvestigationDone reacts to no event, so late answers or requests cannot change the
    // decision.
    default:
        return false;
    }
}

}  // namespace MAC
