#include "CCVI/CCmdCCVCheckConditionSet.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace CCVI {

class CCmdCCVCheckConditionSet::CResultReceiver : public CMsgCCVConditionSetResult::CMsgCCVConditionSetResultReceiver {
public:
    explicit CResultReceiver(CCmdCCVCheckConditionSet& command) : m_command(command) {}
    void onMsgCCVConditionSetResult(const CMsgCCVConditionSetResult& message) override { m_command.onResult(message); }
    const char* getClassName() const override { return kClassName; }

private:
    CCmdCCVCheckConditionSet& m_command;
};

CCmdCCVCheckConditionSet::CCmdCCVCheckConditionSet() = default;
CCmdCCVCheckConditionSet::~CCmdCCVCheckConditionSet() = default;

void CCmdCCVCheckConditionSet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ConditionSetName", m_conditionSetName));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute("Query", m_query, false));
}

void CCmdCCVCheckConditionSet::doExecute()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CResultReceiver>(*this);
        m_sender = std::make_unique<CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetSender>();
    }
    m_receiver->attach();
    m_sender->sendMsgCCVCheckConditionSet(m_conditionSetName, m_query);
}

void CCmdCCVCheckConditionSet::onResult(const CMsgCCVConditionSetResult& message)
{
    if (!isRunning() || message.getConditionName() != m_conditionSetName) {
        return;
    }
    m_receiver->detach();
    if (message.isOk()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace CCVI
