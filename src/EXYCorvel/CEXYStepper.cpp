/*
 * Turns each move or calibration of one axis into a command for its runner, and takes the outcome
 * back through the runner's two callbacks. initialize has to come first, because no command is
 * built without the runner. The position goes null around each command: stepperCmdFinished refills
 * it from the command's target, stepperCmdAborted leaves it null, and both then let the handler
 * report. moveStepper sends a command only after an earlier one, normally the start-up move, has
 * finished and marked the axis calibrated. The strategy pointer is atomic because the moving times
 * load it on other threads.
 */
#include "EXYCorvel/CEXYStepper.h"

#include "EXYCorvel/CEXYHandler.h"
#include "EXYCorvel/CNamedRampStrategy.h"
#include "OSSI/IOSServiceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UHD/CStepperCmdComposite.h"
#include "UHD/CStepperCmdExecutorMove.h"
#include "UHD/CStepperCmdExecutorScript.h"
#include "UHD/CStepperCmdMove.h"
#include "UHD/CStepperCmdRunner.h"
#include "UHD/CStepperCmdScript.h"
#include "UHD/CStepperCmdTriggerUMSRestricted.h"

#include <cstdlib>
#include <limits>

namespace EXYCorvel {

namespace {

void traceEXYStepper(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::EXYCorvel, level)) {
        TCSI::trace(TCSI::Channel::EXYCorvel, level, TCSI::kDefault, text);
    }
}

std::uint64_t now()
{
    std::uint64_t stamp = 0;
    OSSI::getTimeStamp(stamp);
    return stamp;
}

// An axis with no strategy selected yields a null Ptr, so its commands are built with that.
IOPI::IStepperRampStrategy::Ptr strategyOf(const CNamedRampStrategy* strategy)
{
    return strategy != nullptr ? strategy->getStrategy() : IOPI::IStepperRampStrategy::Ptr();
}

}  // namespace

CEXYStepper::CEXYStepper() = default;

CEXYStepper::~CEXYStepper()
{
    // The runner's commands refer to the executors, the trigger and the counter.
    m_runner.reset();
    m_trigger.reset();
}

void CEXYStepper::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MinSteps", m_minSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MaxSteps", m_maxSteps));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("StepperIOName", m_stepperIOName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("CalibrationScript", m_calibrationScript));
}

void CEXYStepper::initialize(CEXYHandler& handler, const std::string& windowName)
{
    m_handler = &handler;
    m_runner = std::make_unique<UHD::CStepperCmdRunner>(handler.getThread());
    // Set before any command can run, since the callbacks are the only place where the calibrated
    // flag is set.
    m_runner->setCallback(this);
    // The IO name must have been read through describe by now; reading it later would not rebuild
    // this executor.
    m_moveExecutor = std::make_unique<UHD::CStepperCmdExecutorMove>(m_stepperIOName, false);
    m_scriptExecutor = std::make_unique<UHD::CStepperCmdExecutorScript>();
    m_trigger = std::make_unique<UHD::CStepperCmdTriggerUMSRestricted>(windowName);
    // The window reports release the runner's commands: both on the
    // handler's thread, whichever thread initializes.
    m_trigger->moveToThread(handler.getThread());
}

// Takes wherever the axis stands as 0: the counter is cleared first and the target is 0 too, so
// there is nothing to travel. The null trigger means no window is waited for.
void CEXYStepper::moveToZero()
{
    m_positionCounter = 0;
    m_position.setNull();
    if (m_runner == nullptr || m_scriptExecutor == nullptr) {
        return;
    }
    m_runner->runCommand(
        new UHD::CStepperCmdMove(nullptr, m_moveExecutor.get(), strategyOf(m_strategy.load()), 0, &m_positionCounter));
}

void CEXYStepper::calibrate()
{
    // Both callbacks clear this flag, so a further request is dropped until the running command
    // finishes or aborts.
    if (m_calibrating) {
        return;
    }
    m_calibrating = true;
    m_positionCounter = 0;
    m_position.setNull();
    if (m_runner == nullptr || m_scriptExecutor == nullptr) {
        return;
    }
    const IOPI::IStepperRampStrategy::Ptr strategy = strategyOf(m_strategy.load());
    auto* toZero = new UHD::CStepperCmdMove(nullptr, m_moveExecutor.get(), strategy, 0, &m_positionCounter);
    auto* script = new UHD::CStepperCmdScript(nullptr, m_scriptExecutor.get(), m_calibrationScript, &m_positionCounter);
    // Move and script are handed over as one command, without a trigger of their own, so neither
    // waits for a window.
    m_runner->runCommand(new UHD::CStepperCmdComposite(nullptr, toZero, script, m_handler->getThread()));
}

// The checks run in order: calibrated, range, already there. Both limits are allowed targets: with
// -500 and 500, a target of 500 passes and 501 is refused with false. A refused target leaves
// m_requestedTarget as it was.
bool CEXYStepper::moveStepper(std::int32_t target, std::int32_t behavior)
{
    const std::uint64_t start = now();
    bool result = true;
    if (!m_calibrated) {
        traceEXYStepper(TCSI::kError, "Stepper not calibrated or another error occured");
    } else if (target < m_minSteps || target > m_maxSteps) {
        traceEXYStepper(TCSI::kError, "No move Possible! Out of Range!");
        result = false;
    } else if (!m_position.isNull() && target == m_positionCounter) {
        // The counter is trusted only while the position is set. At rest on 40, a request for 40
        // ends here; with the position null, the same request is sent as a command.
        traceEXYStepper(TCSI::kInfo, "No Move neccessary!");
        result = false;
    } else {
        traceEXYStepper(TCSI::kInfo,
                        "Move from " + std::to_string(m_positionCounter) + " to " + std::to_string(target));
        m_requestedTarget = target;
    }
    // Any other behaviour builds no command: the request stays unanswered.
    if (result && m_calibrated && behavior >= 0 && behavior <= 2 && m_runner != nullptr) {
        UHDI::IStepperCmdTrigger* trigger = m_trigger.get();
        // Behaviour 0 keeps the window trigger, 1 drops it only if the trigger says the move can
        // start now, and 2 drops it regardless. For example, behaviour 1 outside a startable
        // moment waits just like 0.
        if (behavior == 2 || (behavior == 1 && m_trigger->canStartNow())) {
            trigger = nullptr;
        }
        // The strategy is picked here, so a later setStrategy affects only commands built after
        // it.
        m_runner->runCommand(new UHD::CStepperCmdMove(trigger, m_moveExecutor.get(), strategyOf(m_strategy.load()),
                                                      target, &m_positionCounter));
        m_position.setNull();
    }
    traceSlow("moveStepper: ", start, kSlowMoveUs, TCSI::kInfo);
    return result;
}

bool CEXYStepper::hasScaleStrategy() const
{
    // Loaded once into a local, so the null check and the call see the same strategy even if
    // another is selected in between.
    const CNamedRampStrategy* strategy = m_strategy.load();
    return strategy != nullptr && strategy->hasScaleElement();
}

void CEXYStepper::setScaleFactor(double factor)
{
    // The wrapper is shared by name, so a factor set through one axis also reaches the other when
    // both use the same strategy.
    if (CNamedRampStrategy* strategy = m_strategy.load()) {
        strategy->setScaleFactor(factor);
    }
}

void CEXYStepper::setStrategy(CNamedRampStrategy* strategy)
{
    if (strategy != nullptr) {
        // Only the pointer is kept, not ownership: the wrapper has to live as long as this axis
        // can use it.
        m_strategy = strategy;
    }
}

void CEXYStepper::setWindow(const std::string& windowName)
{
    // Before initialize there is no trigger to rename; the first window name arrives as its
    // argument.
    if (m_trigger == nullptr) {
        return;
    }
    traceEXYStepper(TCSI::kInfo, "Set Window: " + windowName);
    m_trigger->setWindowName(windowName);
}

std::string CEXYStepper::getWindow() const
{
    return m_trigger != nullptr ? m_trigger->getWindowName() : std::string();
}

// Direction does not matter: -120 steps are timed as 120.
std::int32_t CEXYStepper::getMovingTime(std::int32_t steps) const
{
    const CNamedRampStrategy* strategy = m_strategy.load();
    if (steps == 0 || strategy == nullptr) {
        return 0;
    }
    const std::uint64_t start = now();
    // |INT32_MIN| does not fit: the longest travel is far shorter anyway.
    const std::int32_t count =
        steps == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : std::abs(steps);
    const std::int32_t time = strategy->getTraversingTime(count);
    traceSlowTime(start, false, count, count, time);
    return time;
}

std::int32_t CEXYStepper::getMovingTime(std::int32_t part, std::int32_t total) const
{
    const CNamedRampStrategy* strategy = m_strategy.load();
    if (strategy == nullptr) {
        return 0;
    }
    const std::uint64_t start = now();
    // Unlike the whole-travel overload, the counts are passed on with their sign, and a zero or
    // negative one gives 0. The result is widened from 16 bits, so it stays between 0 and 65535.
    const std::int32_t time = strategy->getPartialTime(part, total);
    traceSlowTime(start, true, part, total, time);
    return time;
}

// The state is brought up to date before reportPosition, because the handler's report is made from
// it. Any finished command marks the axis calibrated, not just a calibration.
void CEXYStepper::stepperCmdFinished(UHDI::IStepperCmd* cmd)
{
    m_calibrating = false;
    m_calibrated = true;
    m_positionCounter = cmd->getTargetPosition();
    m_position.setValue(m_positionCounter);
    if (m_handler != nullptr) {
        m_handler->reportPosition();
    }
}

// The counter keeps its old value, but the null position marks it as unreliable. With the
// calibrated flag gone, moveStepper builds no more commands until moveToZero or calibrate has run
// to its end.
void CEXYStepper::stepperCmdAborted(UHDI::IStepperCmd* /*cmd*/)
{
    m_calibrating = false;
    m_calibrated = false;
    m_position.setNull();
    if (m_handler != nullptr) {
        m_handler->reportPosition();
    }
}

void CEXYStepper::traceSlow(const char* what, std::uint64_t start, std::int32_t limitUs, std::int32_t level) const
{
    const std::int32_t elapsed = OSSI::getElapsedMicros(start, now());
    // The limit itself is still quiet: with 1000, a call of 1000 µs is not traced and one of 1001
    // µs is.
    if (elapsed > limitUs) {
        traceEXYStepper(level, what + std::to_string(elapsed));
    }
}

void CEXYStepper::traceSlowTime(std::uint64_t start, bool partial, std::int32_t part, std::int32_t total,
                                std::int32_t time) const
{
    const std::int32_t elapsed = OSSI::getElapsedMicros(start, now());
    if (elapsed <= kSlowTimeUs) {
        return;
    }
    // The computation is short (one pass over the steps): a duration over the
    // limit is a thread that did not get the processor meanwhile. The time
    // answered does not depend on it.
    const std::string travel =
        partial ? "the first " + std::to_string(part) + " of " + std::to_string(total) : std::to_string(total);
    traceEXYStepper(TCSI::kError, "getMovingTime: " + std::to_string(elapsed) +
                                      " us to compute the traversing time of " + travel + " steps (limit " +
                                      std::to_string(kSlowTimeUs) + " us); the time answered, " + std::to_string(time) +
                                      " us, is unaffected");
}

}  // namespace EXYCorvel
