#include "CCV/CCCVMsgHandler.h"

#include "MSGI/IMsgSender.h"
#include "oxf/OMThread.h"

namespace CCV {

namespace {

// The thread whose senders made the request (null for a message without a sender).
const OMThread* requesterOf(const MSGI::IMessage& message)
{
    const MSGI::IMsgSender* sender = message.getSender();
    return sender != nullptr ? sender->getOwnerThread() : nullptr;
}

}  // namespace

CCCVMsgHandler::CCCVMsgHandler(const CConditionSetDescriptorList* configuration, const CRunModeState& runMode)
    : m_configuration(configuration), m_runMode(runMode), m_thread(OMThread::getCurrentThread())
{
}

CCCVMsgHandler::~CCCVMsgHandler() = default;

void CCCVMsgHandler::onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message)
{
    obtainCheck(message.getConditionName()).checkOnce();
}

void CCCVMsgHandler::onMsgCCVCheckAndAssertConditionSet(const CCVI::CMsgCCVCheckAndAssertConditionSet& message)
{
    obtainCheck(message.getConditionName()).addRequester(requesterOf(message));
}

void CCCVMsgHandler::onMsgCCVIgnoreConditionSet(const CCVI::CMsgCCVIgnoreConditionSet& message)
{
    if (CCheckConditionSet* check = findCheck(message.getConditionName())) {
        check->removeRequester(requesterOf(message));
    }
}

CCheckConditionSet* CCCVMsgHandler::findCheck(const std::string& name) const
{
    for (const auto& check : m_checks) {
        if (check->getConditionName() == name) {
            return check.get();
        }
    }
    return nullptr;
}

CCheckConditionSet& CCCVMsgHandler::obtainCheck(const std::string& name)
{
    if (CCheckConditionSet* check = findCheck(name)) {
        return *check;
    }
    m_checks.push_back(std::make_unique<CCheckConditionSet>(name, m_configuration, m_runMode, m_thread));
    return *m_checks.back();
}

}  // namespace CCV
