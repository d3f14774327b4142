#include "UICEby/CUICEbyApp.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UICEby {

CUICEbyApp::CUICEbyApp() : m_controllerValue(new UIF::CUIFDefaultValueModel)
{
    m_controllerValue->retain();
}

CUICEbyApp::~CUICEbyApp()
{
    // The delegator is owned here: the container lets it go first.
    if (m_machineFunctions != nullptr) {
        container().remove(m_machineFunctions.get());
    }
    m_controllerValue->release();
}

void CUICEbyApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUICEbyApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUICEbyApp::onLeave()
{
    m_controllerValue->setValue(1.0f);
}

void CUICEbyApp::onEnter()
{
    m_controllerValue->setValue(0.0f);
}

bool CUICEbyApp::isReady()
{
    if (m_modeActions == nullptr) {
        m_modeActions = new UICUtil::CUIActionInvokeSYMModeFactory;
        container().add(m_modeActions);
    }
    if (m_subMode == nullptr) {
        m_subMode = new UICUtil::CUIModelSYMSubMode;
        container().add(m_subMode);
    }
    if (m_machineFunctions == nullptr) {
        m_machineFunctions = std::make_unique<UICUtil::CUIVFMActionDelegator>();
        container().add(m_machineFunctions.get());
    }
    return true;
}

void CUICEbyApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (m_subMode != nullptr) {
        m_subMode->setSubMode(subMode);
    }
    UICI::IUISubApp::onRunModeChanged(runMode, subMode);
}

void CUICEbyApp::terminateThings()
{
    UICI::IUISubApp::terminateThings();
    m_modeActions = nullptr;
    m_subMode = nullptr;
}

}  // namespace UICEby
