/*
 * Saves, restores and copies the needle position in millimetres, converting it from the steps of
 * the latest reported state. Push and pop share a position list kept in the session, so a pop only
 * works after a push in the same session. Pop delegates the move to a child command and ends when
 * that child does; push and copy finish within doExecute().
 */
#include "NPXI/CCmdNPXPositionCommands.h"

#include "NPXI/CCmdNPXMove.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "OSSI/Assert.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace NPXI {

namespace {

// The current position in mm; false without a state or a known position.
bool currentPositionMm(float& mm)
{
    const MSGI::CMsgRef latest = CMsgNPXStateChanged::getLatest();
    const CMsgNPXStateChanged* state = CMsgNPXStateChanged::asState(latest);
    if (state == nullptr || state->getPositionSteps().isNull()) {
        return false;
    }
    // The conversion can also give null, so a known step position alone is not enough for success.
    const PARI::CNullableValue<float> converted = state->toMm(state->getPositionSteps().m_value);
    mm = converted.m_value;
    return !converted.isNull();
}

}  // namespace

void CCmdNPXPushPositionMm::doExecute()
{
    float mm = 0.0F;
    // The order matters: the push runs only once mm holds a converted position.
    if (!currentPositionMm(mm) || !CMDI::pushPosition<CNPXPositionContext>(*this, mm)) {
        notifyFailed();
        return;
    }
    notifySuccessful();
}

CCmdNPXPopPositionMm::CCmdNPXPopPositionMm() = default;

// Defined here, where the child's type is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CCmdNPXPopPositionMm::~CCmdNPXPopPositionMm() = default;

void CCmdNPXPopPositionMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

void CCmdNPXPopPositionMm::doExecute()
{
    CMDI::CCmdSession* session = getSession();
    auto* positions = session != nullptr ? session->findContext<CCmdNPXPushPositionMm::CNPXPositionContext>() : nullptr;
    if (positions == nullptr) {
        traceText("No Position-Context available. Missing CCmdNPXPushPositionMm", TCSI::kError);
        notifyFailed();
        return;
    }
    float mm = 0.0F;
    // The position leaves the list before the move starts, so a failed move does not put it back.
    // After pushes of 1.5 and 3.0, the first pop moves to 1.5.
    if (!positions->pop(mm)) {
        traceText("No Position on Stack", TCSI::kError);
        notifyFailed();
        return;
    }
    // A child left running from an earlier execution is cancelled before the assignment below
    // destroys it.
    if (!VXK_CHECK(m_child == nullptr || !m_child->isRunning(), "CCmdNPXPopPositionMm", 1)) {
        cancelChild(m_child.get());
    }
    m_child = std::make_unique<CCmdNPXMoveToPositionMm>();
    m_child->setMm(mm);
    m_child->setBehavior(m_behavior);
    attachChild(m_child.get());
    // Must come last: the child reads its position and behavior while executing, and it can report
    // its end straight away when the needle already stands there.
    executeChild(m_child.get());
}

// Both child results lead here, so a target outside the step range also counts as success for the
// script.
void CCmdNPXPopPositionMm::endWithChild()
{
    cancelChild(m_child.get());
    m_child.reset();
    notifySuccessful();
}

void CCmdNPXPopPositionMm::onCancel()
{
    cancelChild(m_child.get());
}

void CCmdNPXPositionMmToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Variable", m_variable));
}

void CCmdNPXPositionMmToVariable::doExecute()
{
    float mm = 0.0F;
    CMDI::CCmdSession* session = getSession();
    if (m_variable.empty() || !currentPositionMm(mm) || session == nullptr) {
        traceText("NPX not yet initialized. Missing CMsgNPXStateChanged", TCSI::kError);
        notifyFailed();
        return;
    }
    // Asked for with true and used without a null check, unlike the read-only lookup with false in
    // the move commands.
    session->getVariableContext(true)->setVariable(m_variable, mm);
    notifySuccessful();
}

}  // namespace NPXI
