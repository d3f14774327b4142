// The holder of the embroidery advisor: makes its design loader, configuration and control with the embroidery application's life cycle.
#pragma once

#include "UICI/IUIThing.h"

#include <memory>

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyControl;
class CUICEbyDesignLoader;
class CUICEbyStitchAdvisorConfiguration;
class CUICEbyStitchAdvisorControl;

// Owned by the embroidery application; neither the design nor the controller
// is held. The configuration and the control live from `isReady` to
// `terminate`, the design loader from `isReady` to the holder's end.
class CUICEbyStitchAdvisorThing : public UICI::IUIThing {
public:
    CUICEbyStitchAdvisorThing(CUICEbyCombinedDesign* design, CUICEbyControl* control);
    ~CUICEbyStitchAdvisorThing() override;

    // Makes the design loader, the configuration and the control.
    bool isReady() override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    // The control shows the configuration's techniques.
    void initialize(UICI::CUIConfirmationToken* token) override;
    // Loads the configuration; true whatever the load gives.
    bool prepare() override;
    bool activate() override { return true; }
    void terminate() override;

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyControl* control() const { return m_control; }
    // Null before `isReady` and after `terminate`.
    CUICEbyStitchAdvisorConfiguration* configuration() const { return m_configuration.get(); }
    CUICEbyStitchAdvisorControl* stitchAdvisorControl() const { return m_advisorControl; }
    CUICEbyDesignLoader* designLoader() const { return m_loader.get(); }

protected:
    // The loader `isReady` makes (a test gives one of its own).
    virtual std::unique_ptr<CUICEbyDesignLoader> makeDesignLoader();

private:
    void dropControl();

    CUICEbyCombinedDesign* m_design;
    CUICEbyControl* m_control;
    std::unique_ptr<CUICEbyStitchAdvisorConfiguration> m_configuration;
    // Counted: held by the holder.
    CUICEbyStitchAdvisorControl* m_advisorControl{nullptr};
    std::unique_ptr<CUICEbyDesignLoader> m_loader;
};

}  // namespace UICEby
