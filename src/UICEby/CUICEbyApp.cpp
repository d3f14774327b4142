#include "UICEby/CUICEbyApp.h"

#include "UICI/CUIConfirmationToken.h"

namespace UICEby {

CUICEbyApp::CUICEbyApp() : m_controllerValue(new UIF::CUIFDefaultValueModel)
{
    m_controllerValue->retain();
}

CUICEbyApp::~CUICEbyApp()
{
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

}  // namespace UICEby
