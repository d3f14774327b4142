#include "UICSrc/CUICSrcPTUserConfirmationFactory.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "SYMI/RunModes.h"

#include <utility>

namespace UICSrc {

namespace {

template <typename T> void releaseHeld(T*& object)
{
    if (T* const held = std::exchange(object, nullptr)) {
        held->release();
    }
}

}  // namespace

void CUICSrcModelPTUserConfirmation::setTestState(std::int32_t value)
{
    if (value == m_value) {
        return;
    }
    m_value = value;
    notifyObservers();
}

void CUICSrcActionPTUserConfirmation::run(float /*context*/)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    if (runMode == SYMI::kRunModeService || runMode == SYMI::kRunModeProductionTest) {
        sendMsgSRCTestUserConfirmed(m_confirmation);
    }
}

CUICSrcPTUserConfirmationFactory::~CUICSrcPTUserConfirmationFactory()
{
    releaseAll();
}

bool CUICSrcPTUserConfirmationFactory::isReady()
{
    if (m_okModel == nullptr) {
        m_okModel = new CUICSrcModelPTUserOKConfirmation;
        m_okModel->retain();
        m_cancelModel = new CUICSrcModelPTUserCancelConfirmation;
        m_cancelModel->retain();
        m_okAction = new CUICSrcActionPTUserOKConfirmation;
        m_okAction->retain();
        m_cancelAction = new CUICSrcActionPTUserCancelConfirmation;
        m_cancelAction->retain();
    }
    return true;
}

void CUICSrcPTUserConfirmationFactory::terminate()
{
    releaseAll();
}

void CUICSrcPTUserConfirmationFactory::releaseAll()
{
    releaseHeld(m_okModel);
    releaseHeld(m_cancelModel);
    releaseHeld(m_okAction);
    releaseHeld(m_cancelAction);
}

void CUICSrcPTUserConfirmationFactory::onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message)
{
    if (!message.isForPage(m_page)) {
        return;
    }
    const auto state = static_cast<std::int32_t>(message.getResponse());
    if (m_okModel != nullptr) {
        m_okModel->setTestState(state);
        m_cancelModel->setTestState(state);
    }
}

void CUICSrcPTUserConfirmationFactory::resetConfirmationModels(std::int32_t page)
{
    m_page = page;
    if (m_okModel != nullptr) {
        m_okModel->setTestState(0);
        m_cancelModel->setTestState(0);
    }
}

}  // namespace UICSrc
