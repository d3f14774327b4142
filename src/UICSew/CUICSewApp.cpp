#include "UICSew/CUICSewApp.h"

#include "UICI/CUIConfirmationToken.h"

namespace UICSew {

CUICSewApp::CUICSewApp() : m_controllerValue(new UIF::CUIFDefaultValueModel)
{
    m_controllerValue->retain();
}

CUICSewApp::~CUICSewApp()
{
    m_controllerValue->release();
}

void CUICSewApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUICSewApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUICSewApp::onLeave()
{
    m_controllerValue->setValue(1.0f);
}

void CUICSewApp::onEnter()
{
    m_controllerValue->setValue(0.0f);
}

}  // namespace UICSew
