#include "CCVI/CCmdCCVWaitOnUserConfirmation.h"

#include "CCVI/ConditionItems.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CCVI {

class CCmdCCVWaitOnUserConfirmation::CConfirmReceiver
    : public CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedReceiver {
public:
    explicit CConfirmReceiver(CCmdCCVWaitOnUserConfirmation& command) : m_command(command) {}
    void onMsgCCVConditionItemUserConfirmed(const CMsgCCVConditionItemUserConfirmed& message) override
    {
        m_command.onConfirmed(message);
    }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdCCVWaitOnUserConfirmation& m_command;
};

class CCmdCCVWaitOnUserConfirmation::CCancelReceiver
    : public CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledReceiver {
public:
    explicit CCancelReceiver(CCmdCCVWaitOnUserConfirmation& command) : m_command(command) {}
    void onMsgCCVConditionItemUserCancelled(const CMsgCCVConditionItemUserCancelled& message) override
    {
        m_command.onCancelled(message);
    }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdCCVWaitOnUserConfirmation& m_command;
};

CCmdCCVWaitOnUserConfirmation::CCmdCCVWaitOnUserConfirmation() = default;
CCmdCCVWaitOnUserConfirmation::~CCmdCCVWaitOnUserConfirmation() = default;

void CCmdCCVWaitOnUserConfirmation::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ConditionItemName", m_conditionItemName));
}

void CCmdCCVWaitOnUserConfirmation::doExecute()
{
    m_itemId = getConditionItemId(m_conditionItemName);
    if (m_itemId == kNoConditionItem) {
        traceText("Invalid ConditionItemName!", TCSI::kError);
        notifyFailed();
        return;
    }
    if (m_confirmReceiver == nullptr) {
        m_confirmReceiver = std::make_unique<CConfirmReceiver>(*this);
        m_cancelReceiver = std::make_unique<CCancelReceiver>(*this);
    }
    m_confirmReceiver->attach();
    m_cancelReceiver->attach();
}

void CCmdCCVWaitOnUserConfirmation::onConfirmed(const CMsgCCVConditionItemUserConfirmed& message)
{
    if (isRunning() && message.getItemId() == m_itemId) {
        m_confirmReceiver->detach();
        notifySuccessful();
    }
}

void CCmdCCVWaitOnUserConfirmation::onCancelled(const CMsgCCVConditionItemUserCancelled& message)
{
    if (isRunning() && message.getItemId() == m_itemId) {
        m_cancelReceiver->detach();
        notifyFailed();
    }
}

}  // namespace CCVI
