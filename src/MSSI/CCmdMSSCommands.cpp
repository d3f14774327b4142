/*
 * Implements script commands that wait for speed sensor requests, answer them or calibrate the
 * slider. The waiting commands share one pattern: doExecute fetches the session's context, judges
 * the latest request or notes its state, then registers as callback and starts a timer if the
 * limit is positive. After that, either onMsgMSSSet or onTimeout ends the command through succeed
 * or fail, which remove the registration. CCmdMSSTest instead listens with a receiver of its own,
 * and the slider command finishes within doExecute.
 */
#include "MSSI/CCmdMSSCommands.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

namespace MSSI {

namespace {

// A negative wanted value matches nothing here. The sign is tested before the cast, since -1 would
// otherwise become 4294967295 and equal a real value.
bool sameValue(std::int32_t wanted, std::uint32_t value)
{
    return wanted >= 0 && static_cast<std::uint32_t>(wanted) == value;
}

// The parameter's current value and one limit, read as long.
bool readValueAndLimit(std::int32_t id, bool upperLimit, std::int64_t& value, std::int64_t& limit)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (parameter.isNull() || parameter->isNull()) {
        return false;
    }
    const PARI::CVariant* current = parameter->getValue();
    const PARI::CVariant* bound = upperLimit ? parameter->getMax() : parameter->getMin();
    if (current == nullptr || bound == nullptr || current->isNull() || bound->isNull()) {
        return false;
    }
    // The outputs are written only when both values exist, so a false return leaves the caller's
    // variables untouched.
    value = current->getLong();
    limit = bound->getLong();
    return true;
}

}  // namespace

// Looks up and stores the context only. Callers register with setCallback later, after the checks
// that can end the command at once.
CMSSCmdContext* CMSSContextCmd::attachContext()
{
    m_context = CMSSCmdContext::getMSSCmdContext(*this);
    return m_context;
}

// May run several times, from an ending, a cancellation and the destructor. The context compares
// pointers, so a command that has registered since keeps its place.
void CMSSContextCmd::release()
{
    if (m_context != nullptr) {
        m_context->releaseCallback(this);
    }
}

void CMSSContextCmd::succeed()
{
    // The registration goes first, so the context no longer points to this command when its end is
    // reported.
    release();
    notifySuccessful();
}

void CMSSContextCmd::fail()
{
    release();
    notifyFailed();
}

void CCmdMSSGet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

bool CCmdMSSGet::matches(std::int32_t state, std::uint32_t value) const
{
    // With State 1 and Value -1, a request of state 1 matches at any value; with Value 50 it must
    // also carry 50.
    return state == m_state && (m_value < 0 || sameValue(m_value, value));
}

void CCmdMSSGet::doExecute()
{
    if (attachContext() == nullptr) {
        notifyFailed();
        return;
    }
    // The latest request is process-wide, so one delivered before this command started can satisfy
    // it.
    if (matches(CMSSCmdContext::getState(), CMSSCmdContext::getValue())) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    // A negative limit starts no timer: the command then stays registered until a match or a
    // cancellation.
    m_context->setCallback(this);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdMSSGet::onMsgMSSSet(std::int32_t state, std::uint32_t value, std::int32_t /*id*/)
{
    if (isRunning() && matches(state, value)) {
        succeed();
    }
}

void CCmdMSSGet::onTimeout()
{
    fail();
}

void CCmdMSSWait::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InRange", m_inRange));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

// With State 0 and Value 50, in-range mode passes (0, 7) and (1, 50) but not (1, 7). The other
// mode rejects (0, 50) alone. A Value of -1 leaves the state as the sole criterion in both modes,
// because sameValue is false for it.
bool CCmdMSSWait::passes(std::int32_t state, std::uint32_t value) const
{
    if (m_inRange) {
        return state == m_state || sameValue(m_value, value);
    }
    const bool hits = state == m_state && (m_value < 0 || sameValue(m_value, value));
    return !hits;
}

void CCmdMSSWait::doExecute()
{
    if (attachContext() == nullptr) {
        notifyFailed();
        return;
    }
    if (!passes(CMSSCmdContext::getState(), CMSSCmdContext::getValue())) {
        notifyFailed();
        return;
    }
    if (m_timeoutMs == 0) {
        notifySuccessful();
        return;
    }
    m_context->setCallback(this);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdMSSWait::onMsgMSSSet(std::int32_t state, std::uint32_t value, std::int32_t /*id*/)
{
    if (isRunning() && !passes(state, value)) {
        fail();
    }
}

void CCmdMSSWait::onTimeout()
{
    // Reaching the limit means that no request broke the condition, so the time-out is the success
    // here, unlike in CCmdMSSGet.
    succeed();
}

void CCmdMSSGetStateChangeToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_stateVariable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Id", m_idVariable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdMSSGetStateChangeToVariable::doExecute()
{
    if (attachContext() == nullptr) {
        notifyFailed();
        return;
    }
    // Taken before registering, so that onMsgMSSSet has its reference state from the first call
    // on.
    m_startState = CMSSCmdContext::getState();
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    m_context->setCallback(this);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdMSSGetStateChangeToVariable::onMsgMSSSet(std::int32_t state, std::uint32_t /*value*/, std::int32_t id)
{
    // Only the state counts: after a start state of 1, another request with state 1 and a new
    // value is ignored, while state 3 ends the wait.
    if (!isRunning() || state == m_startState) {
        return;
    }
    CMDI::CCmdSession* session = getSession();
    CMDI::CCmdSession::CVariableContext* variables = session == nullptr ? nullptr : session->getVariableContext(true);
    if (variables == nullptr) {
        fail();
        return;
    }
    // Both variables are set before success is reported, so whatever runs on that report finds
    // them filled.
    variables->setVariable(m_stateVariable, state);
    variables->setVariable(m_idVariable, id);
    succeed();
}

void CCmdMSSGetStateChangeToVariable::onTimeout()
{
    fail();
}

void CCmdMSSResult::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
}

void CCmdMSSResult::doExecute()
{
    // A context created by this call has received nothing yet, so the answer carries Id 0 even if
    // the process has already seen requests.
    CMSSCmdContext* context = CMSSCmdContext::getMSSCmdContext(*this);
    if (context == nullptr) {
        notifyFailed();
        return;
    }
    context->sendResult(m_state);
    notifySuccessful();
}

// Passes requests straight to the command, independent of the session's context and its single
// callback.
class CCmdMSSTest::CRequestReceiver final : public CMsgMSSSet::CMsgMSSSetReceiver {
public:
    explicit CRequestReceiver(CCmdMSSTest& command) : m_command(command) {}
    void onMsgMSSSet(const CMsgMSSSet& message) override { m_command.onRequest(message); }

private:
    CCmdMSSTest& m_command;
};

CCmdMSSTest::CCmdMSSTest() = default;

// Defined here, where CRequestReceiver is complete, because the unique_ptr member needs the full
// type to delete it.
CCmdMSSTest::~CCmdMSSTest() = default;

void CCmdMSSTest::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Result", m_result));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitMs", m_waitMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitState", m_waitState));
}

void CCmdMSSTest::doExecute()
{
    // The receiver is made on the first run and kept for later ones; m_waiting and isRunning make
    // onRequest ignore what arrives in between.
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CRequestReceiver>(*this);
    }
    m_waiting = true;
    const std::int32_t timeoutMs = m_timeoutMs == 0 ? 10 : m_timeoutMs;
    if (timeoutMs > 0) {
        startTimeout(timeoutMs);
    }
}

void CCmdMSSTest::onRequest(const CMsgMSSSet& message)
{
    if (!isRunning() || !m_waiting) {
        return;
    }
    if (message.getState() != m_state) {
        if (!m_waitState) {
            m_waiting = false;
            notifyFailed();
        }
        return;
    }
    // The id is kept because the second answer, sent from onTimeout, must refer to the same
    // request.
    m_requestId = static_cast<std::int32_t>(message.getSequenceNumber());
    sendMsgMSSResult(m_requestId, m_state);
    // A negative m_waitMs takes neither branch: m_waiting stays set, further matching requests are
    // answered too, and the request timer keeps running.
    if (m_waitMs == 0) {
        m_waiting = false;
        notifySuccessful();
    } else if (m_waitMs > 0) {
        m_waiting = false;
        // The timer that limited the wait for the request is reused for the delay before the
        // second answer, so it is stopped first.
        stopTimeout();
        startTimeout(m_waitMs);
    }
}

void CCmdMSSTest::onTimeout()
{
    // One timer serves two phases, told apart by m_waiting: no suitable request came, or the delay
    // after the first answer is over.
    if (m_waiting) {
        m_waiting = false;
        notifyFailed();
        return;
    }
    sendMsgMSSResult(m_requestId, m_result);
    notifySuccessful();
}

void CCmdMSSCalibrationSlider::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Upper", m_upper));
}

void CCmdMSSCalibrationSlider::doExecute()
{
    std::int64_t minCorrection = 0;
    std::int64_t lowerLimit = 0;
    std::int64_t maxCorrection = 0;
    std::int64_t upperLimit = 0;
    std::int32_t position = 0;
    if (!readValueAndLimit(kMinCorrectionId, false, minCorrection, lowerLimit) ||
        !readValueAndLimit(kMaxCorrectionId, true, maxCorrection, upperLimit) ||
        !PARI::getLongParameterValue(kSliderPositionId, position)) {
        traceText("the slider's calibration needs parameters 271, 272 and 156", TCSI::kError);
        notifyFailed();
        return;
    }
    // The corrections narrow the range from both ends: limits 0 and 1000 with corrections 100 and
    // 200 leave 100 to 800. Ends that meet or cross fail the command.
    const std::int64_t low = lowerLimit + minCorrection;
    const std::int64_t high = upperLimit - maxCorrection;
    if (high <= low) {
        notifyFailed();
        return;
    }
    // Multiplying first keeps small widths from vanishing: a width of 75 at position 33 gives 2475
    // / 100 = 24, where dividing 33 by 100 first would give 0. The 64-bit type gives the product
    // room.
    const std::int64_t delta = (high - low) * position / 100;
    if (m_upper) {
        sendMsgPARChangeParameter(kMaxCorrectionId, static_cast<std::int32_t>(upperLimit - delta));
    } else {
        sendMsgPARChangeParameter(kMinCorrectionId, static_cast<std::int32_t>(delta));
    }
    notifySuccessful();
}

}  // namespace MSSI
