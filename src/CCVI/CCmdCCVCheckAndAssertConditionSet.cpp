/*
 * Asserts a condition set by message and waits for the wanted result, a user cancel or the
 * timeout. doExecute() attaches two small receivers before it sends the request; they forward to
 * onResult() and onUserCancelled(), which end the command through finish(). Cancelling or deleting
 * a waiting command goes straight to withdraw(), and m_asserting records whether a withdrawal is
 * still owed.
 */
#include "CCVI/CCmdCCVCheckAndAssertConditionSet.h"

#include "MSGI/COutsideSendScope.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace CCVI {

// Forwards to the command that owns it, so the reference stays valid for the receiver's whole
// life.
class CCmdCCVCheckAndAssertConditionSet::CResultReceiver
    : public CMsgCCVConditionSetResult::CMsgCCVConditionSetResultReceiver {
public:
    explicit CResultReceiver(CCmdCCVCheckAndAssertConditionSet& command) : m_command(command) {}
    void onMsgCCVConditionSetResult(const CMsgCCVConditionSetResult& message) override { m_command.onResult(message); }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdCCVCheckAndAssertConditionSet& m_command;
};

class CCmdCCVCheckAndAssertConditionSet::CCancelReceiver
    : public CMsgCCVConditionSetUserCancelled::CMsgCCVConditionSetUserCancelledReceiver {
public:
    explicit CCancelReceiver(CCmdCCVCheckAndAssertConditionSet& command) : m_command(command) {}
    void onMsgCCVConditionSetUserCancelled(const CMsgCCVConditionSetUserCancelled& message) override
    {
        m_command.onUserCancelled(message);
    }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdCCVCheckAndAssertConditionSet& m_command;
};

// Constructor and destructor are defined here because the unique_ptr members need the complete
// receiver classes, which the header only declares.
CCmdCCVCheckAndAssertConditionSet::CCmdCCVCheckAndAssertConditionSet() = default;
CCmdCCVCheckAndAssertConditionSet::~CCmdCCVCheckAndAssertConditionSet()
{
    // A script deleted while the command waits.
    if (m_asserting) {
        withdraw();
    }
}

void CCmdCCVCheckAndAssertConditionSet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ConditionSetName", m_conditionSetName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Result", m_result));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute("Query", m_query, false));
}

void CCmdCCVCheckAndAssertConditionSet::doExecute()
{
    // The helpers are made on the first execution and reused by later ones. Until then they are
    // null, so withdraw() must not run before this point.
    if (m_senders == nullptr) {
        m_resultReceiver = std::make_unique<CResultReceiver>(*this);
        m_cancelReceiver = std::make_unique<CCancelReceiver>(*this);
        m_senders = std::make_unique<CSenders>();
    }
    // Attached before the request goes out, so that an early answer is not missed.
    m_resultReceiver->attach();
    m_cancelReceiver->attach();
    m_senders->sendMsgCCVCheckAndAssertConditionSet(m_conditionSetName, m_query);
    m_asserting = true;
    if (m_timeoutMs == 0) {
        finish(false);
    } else if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdCCVCheckAndAssertConditionSet::onTimeout()
{
    finish(false);
}

void CCmdCCVCheckAndAssertConditionSet::onResult(const CMsgCCVConditionSetResult& message)
{
    // Results of other sets and the opposite outcome are ignored and the wait continues. With
    // "Result" false, a result that is not ok therefore counts as success.
    if (isRunning() && message.getConditionName() == m_conditionSetName && message.isOk() == m_result) {
        finish(true);
    }
}

void CCmdCCVCheckAndAssertConditionSet::onUserCancelled(const CMsgCCVConditionSetUserCancelled& message)
{
    // A cancel is a failure even when "Result" is false.
    if (isRunning() && message.getConditionName() == m_conditionSetName) {
        finish(false);
    }
}

void CCmdCCVCheckAndAssertConditionSet::onCancel()
{
    // A command that never executed has no helpers to use, and a finished one has already
    // withdrawn.
    if (m_asserting) {
        withdraw();
    }
}

void CCmdCCVCheckAndAssertConditionSet::finish(bool successful)
{
    // Detached before the notification, so no further result or cancel arrives during it.
    // withdraw() detaches again because it is also reached without finish().
    m_resultReceiver->detach();
    m_cancelReceiver->detach();
    if (successful) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
    // Runs after the notification and uses members, so the command object has to outlive that
    // call.
    withdraw();
}

void CCmdCCVCheckAndAssertConditionSet::withdraw()
{
    m_resultReceiver->detach();
    m_cancelReceiver->detach();
    // Withdrawing is never refused at the door.
    const MSGI::COutsideSendScope::CPause withdrawing;
    m_senders->sendMsgCCVIgnoreConditionSet(m_conditionSetName);
    m_asserting = false;
}

}  // namespace CCVI
