// The embroidery advisor's apply button: lets the chosen entry set its recommended design and settings.
#pragma once

#include "UICI/IUIAction.h"

namespace UICEby {

class CUICEbyStitchAdvisorControl;

// Made and owned (counted) by the advisor control, which clears its pointer
// when it goes, so that a widget still holding the action runs nothing.
class CUICEbyStitchAdvisorAction : public UICI::IUIAction {
public:
    explicit CUICEbyStitchAdvisorAction(CUICEbyStitchAdvisorControl* control) : m_control(control) {}

    // The control's `applySelection`; nothing without a control.
    void run(float context) override;
    void forgetControl() { m_control = nullptr; }

private:
    CUICEbyStitchAdvisorControl* m_control;
};

}  // namespace UICEby
