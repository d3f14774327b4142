// The actions of the design-positioning screen: each forwards a touch or a key to the positioning drawer or the transformation share of the selected design, and does nothing without one.
#pragma once

#include "UICI/IUIAction.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UICEby {

class CDesignPositioningDrawer;
class CUICEbyCombinedDesign;

// The combined design is not held: it owns the actions.
class CPositioningAction : public UICI::IUIAction {
public:
    explicit CPositioningAction(CUICEbyCombinedDesign* design) : m_design(design) {}
    void forgetOwner() { m_design = nullptr; }

protected:
    // The selected design's positioning drawer, or null.
    CDesignPositioningDrawer* drawer() const;
    CUICEbyCombinedDesign* m_design;
};

// The touch position of the design view presses the handle there.
class CUIActionBoundingBoxBulletSelector : public UIF::IUIFActionPosCB {
public:
    explicit CUIActionBoundingBoxBulletSelector(CUICEbyCombinedDesign* design) : m_design(design) {}
    void forgetOwner() { m_design = nullptr; }
    void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;

private:
    CUICEbyCombinedDesign* m_design;
};

class CUIActionDesignPositioningPopTransformations : public CPositioningAction {
public:
    using CPositioningAction::CPositioningAction;
    void run(float context) override;
};

class CUIActionDesignPositioningPushTransformations : public CPositioningAction {
public:
    using CPositioningAction::CPositioningAction;
    void run(float context) override;
};

class CUIActionSetBoundingBoxBullet : public CPositioningAction {
public:
    using CPositioningAction::CPositioningAction;
    void run(float context) override;
};

class CUIActionResetDesignPositioning : public CPositioningAction {
public:
    using CPositioningAction::CPositioningAction;
    void run(float context) override;
};

// Every design without a positioning change puts its box handles on its box again.
class CUIActionResetBulletAndMarkerCollections : public CPositioningAction {
public:
    using CPositioningAction::CPositioningAction;
    void run(float context) override;
};

}  // namespace UICEby
