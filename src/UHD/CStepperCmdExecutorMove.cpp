#include "UHD/CStepperCmdExecutorMove.h"

#include "UHD/CIOPDiagnosticStepper.h"
#include "UHDI/IStepperCmd.h"
#include "UHDI/IStepperCmdExecutorCB.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStepper.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UHD {

namespace {

constexpr const char* kCStepperCmdExecutorMoveSource = "CStepperCmdExecutorMove";

void traceStepperCmdExecutorMove(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::UHD, level, TCSI::kDefault, text);
}

}  // namespace

CStepperCmdExecutorMove::CStepperCmdExecutorMove(const std::string& pointName, bool diagnostic) : m_pointName(pointName)
{
    if (diagnostic) {
        m_diagnostic = std::make_unique<CIOPDiagnosticStepper>(pointName);
    }
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (!VXK_CHECK(points != nullptr, kCStepperCmdExecutorMoveSource, 48)) {
        return;
    }
    m_stepper = IOPI::toStepper(points->getIOPoint(pointName));
    if (m_stepper == nullptr) {
        traceStepperCmdExecutorMove(TCSI::kWarning, "Stepper '" + pointName + "' is missing: its commands fail");
        return;
    }
    m_stepper->isAvailable();
    m_stepper->open();
}

CStepperCmdExecutorMove::~CStepperCmdExecutorMove() = default;

void CStepperCmdExecutorMove::execute(UHDI::IStepperCmd* /*cmd*/, UHDI::IStepperCmdExecutorCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, kCStepperCmdExecutorMoveSource, 97)) {
        return;
    }
    m_callback = callback;
    if (m_stepper == nullptr || !m_stepper->executeMotion(this)) {
        traceStepperCmdExecutorMove(TCSI::kError, "DoExecuteMotion failed!!!!");
    }
}

void CStepperCmdExecutorMove::prepare(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdExecutorCB* callback)
{
    if (!VXK_CHECK(cmd != nullptr && callback != nullptr, kCStepperCmdExecutorMoveSource, 74)) {
        return;
    }
    if (m_stepper == nullptr) {
        callback->onExecutionFailed();
        return;
    }
    m_stepper->setMotionStrategy(cmd->getRampStrategy());
    const std::int32_t maxTimeUs = cmd->getWindowTimeUs() - kWindowReserveUs;
    if (!m_stepper->prepareMove(cmd->getSteps(), maxTimeUs)) {
        // A target beyond the axis comes from a value (a parameter, a
        // pattern) the owner was given: the command fails, the runner goes
        // on with the next, and the stepper stays where it is.
        traceStepperCmdExecutorMove(TCSI::kError, "Stepper '" + m_pointName + "' refused a move of " +
                                                      std::to_string(cmd->getSteps()) + " steps: the command fails");
        callback->onExecutionFailed();
        return;
    }
    if (m_diagnostic != nullptr) {
        m_diagnostic->setMotionStrategy(cmd->getRampStrategy());
        m_diagnostic->prepareMove(cmd->getSteps(), maxTimeUs);
    }
    callback->onPrepared();
}

void CStepperCmdExecutorMove::setMotionStrategy(const IOPI::IStepperRampStrategy::Ptr& strategy)
{
    if (m_stepper != nullptr) {
        m_stepper->setMotionStrategy(strategy);
    }
    if (m_diagnostic != nullptr) {
        m_diagnostic->setMotionStrategy(strategy);
    }
}

void CStepperCmdExecutorMove::forget(UHDI::IStepperCmdExecutorCB* callback)
{
    if (m_callback == callback) {
        m_callback = nullptr;
    }
}

void CStepperCmdExecutorMove::onInterrupt()
{
    UHDI::IStepperCmdExecutorCB* callback = m_callback;
    if (callback == nullptr) {
        return;
    }
    m_callback = nullptr;
    if (m_stepper->isMotionFailed()) {
        callback->onExecutionFailed();
    } else {
        callback->onExecutionDone();
    }
}

}  // namespace UHD
