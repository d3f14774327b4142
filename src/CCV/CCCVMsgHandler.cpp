#include "CCV/CCCVMsgHandler.h"

#include "CCV/CConditionSetDescriptorList.h"
#include "MSGI/IMsgSender.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

namespace CCV {

namespace {

// The thread whose senders made the request (null for a message without a
// sender). The sender itself may be gone by the time the request is handled.
const OMThread* requesterOf(const MSGI::IMessage& message)
{
    return message.getSenderThread();
}

}  // namespace

CCCVMsgHandler::CCCVMsgHandler(const CConditionSetDescriptorList* configuration, const CRunModeState& runMode)
    : m_configuration(configuration), m_runMode(runMode), m_thread(OMThread::getCurrentThread())
{
}

CCCVMsgHandler::~CCCVMsgHandler() = default;

void CCCVMsgHandler::onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message)
{
    if (CCheckConditionSet* check = obtainCheck(message.getConditionName())) {
        check->checkOnce();
    }
}

void CCCVMsgHandler::onMsgCCVCheckAndAssertConditionSet(const CCVI::CMsgCCVCheckAndAssertConditionSet& message)
{
    if (CCheckConditionSet* check = obtainCheck(message.getConditionName())) {
        check->addRequester(requesterOf(message));
    }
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

CCheckConditionSet* CCCVMsgHandler::obtainCheck(const std::string& name)
{
    if (CCheckConditionSet* check = findCheck(name)) {
        return check;
    }
    if (m_configuration == nullptr || m_configuration->findConditionSet(name) == nullptr) {
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault, "Conditionset " + name + " is not configured!!!");
        sendMsgCCVConditionSetResult(name, false);
        return nullptr;
    }
    m_checks.push_back(std::make_unique<CCheckConditionSet>(name, m_configuration, m_runMode, m_thread));
    return m_checks.back().get();
}

}  // namespace CCV
