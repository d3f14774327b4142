#include "UICSew/CUICSewApp.h"

#include "UICSew/CUICSewStitchAdvisor.h"

namespace UICSew {

CUICSewApp::CUICSewApp() = default;

CUICSewApp::~CUICSewApp()
{
    if (m_advisor != nullptr) {
        m_advisor->release();
    }
}

CUICSewStitchAdvisor* CUICSewApp::stitchAdvisor()
{
    if (m_advisor == nullptr) {
        m_advisor = new CUICSewStitchAdvisor;
        m_advisor->retain();
        m_advisor->setControllerValueModel(controllerValueModel());
    }
    return m_advisor;
}

}  // namespace UICSew
