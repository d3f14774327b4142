/*
 * Takes a position from the list that the push command filled and hands the move to a child
 * command. The child does the sending and waiting; its end, successful or not, comes back through
 * endWithChild, which completes this command.
 */
#include "TTAI/CCmdTTAStepperPopPosition.h"

#include "TTAI/CCmdTTAStepperMoveToPosition.h"
#include "TTAI/CCmdTTAStepperPushPosition.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "CMDI/CCmdSession.h"
#include "OSSI/Assert.h"
#include "TCSI/TraceTypes.h"

namespace TTAI {

// Constructor and destructor are defined here because the header only forward-declares the child,
// and destroying the unique_ptr needs its complete type.
CCmdTTAStepperPopPosition::CCmdTTAStepperPopPosition() = default;

CCmdTTAStepperPopPosition::~CCmdTTAStepperPopPosition() = default;

void CCmdTTAStepperPopPosition::doExecute()
{
    if (!CMsgTTAStepperStateChanged::getLatest()) {
        notifyFailed();
        return;
    }
    CMDI::CCmdSession* session = getSession();
    auto* positions =
        session != nullptr ? session->findContext<CCmdTTAStepperPushPosition::CTTAPositionContext>() : nullptr;
    if (positions == nullptr) {
        traceText("No Position-Context available. Missing CCmdTTAStepperPushPosition", TCSI::kError);
        notifyFailed();
        return;
    }
    std::int32_t position = 0;
    // The position leaves the list before the move starts and is not put back if the child fails.
    if (!positions->pop(position)) {
        traceText("No Position on Stack", TCSI::kError);
        notifyFailed();
        return;
    }
    // A child still running from an earlier execution is cancelled first, because the assignment
    // below destroys it.
    if (!VXK_CHECK(m_child == nullptr || !m_child->isRunning(), "CCmdTTAStepperPopPosition", 1)) {
        cancelChild(m_child.get());
    }
    m_child = std::make_unique<CCmdTTAStepperMoveToPosition>();
    m_child->setPositionSteps(position);
    attachChild(m_child.get());
    executeChild(m_child.get());
}

void CCmdTTAStepperPopPosition::endWithChild()
{
    cancelChild(m_child.get());
    m_child.reset();
    notifySuccessful();
}

void CCmdTTAStepperPopPosition::onCancel()
{
    cancelChild(m_child.get());
}

}  // namespace TTAI
