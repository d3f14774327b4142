/*
 * Passes the events of the positioning screen on to whatever design is selected at that moment.
 * The share is looked up anew in each run, so the actions follow a change of selection and keep no
 * pointer to a share or drawer.
 */
#include "UICEby/CDesignPositioningActions.h"

#include "UICEby/CDesignPositioningDrawer.h"
#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"

namespace UICEby {

namespace {

CDesignPositioningDrawer* drawerOf(CUICEbyCombinedDesign* design)
{
    CDesignTransformationShare* const share = selectedDesignShare(design);
    return share != nullptr ? share->getPositioningDrawer() : nullptr;
}

}  // namespace

CDesignPositioningDrawer* CPositioningAction::drawer() const
{
    return drawerOf(m_design);
}

// Not a CPositioningAction, so it calls drawerOf itself. The position goes on unconverted and is
// compared with the handles' screen rectangles.
void CUIActionBoundingBoxBulletSelector::run(UIF::CUIFWidget* /*widget*/, std::uint16_t x, std::uint16_t y)
{
    if (CDesignPositioningDrawer* const positioning = drawerOf(m_design)) {
        positioning->selectHandleAt(x, y);
    }
}

void CUIActionDesignPositioningPopTransformations::run(float /*context*/)
{
    if (CDesignPositioningDrawer* const positioning = drawer()) {
        positioning->popEncoderActions();
    }
}

void CUIActionDesignPositioningPushTransformations::run(float /*context*/)
{
    if (CDesignPositioningDrawer* const positioning = drawer()) {
        positioning->pushEncoderActions();
    }
}

void CUIActionSetBoundingBoxBullet::run(float /*context*/)
{
    if (CDesignPositioningDrawer* const positioning = drawer()) {
        positioning->confirmReference();
    }
}

// Goes to the share directly, so it also works while the share has no positioning drawer.
void CUIActionResetDesignPositioning::run(float /*context*/)
{
    if (CDesignTransformationShare* const share = selectedDesignShare(m_design)) {
        share->resetPositioning();
    }
}

void CUIActionResetBulletAndMarkerCollections::run(float /*context*/)
{
    // The selection is only a condition here; the reset itself is asked of the combined design.
    if (m_design != nullptr && m_design->getSelectedDesign() != nullptr) {
        m_design->resetBoundingBoxPoints();
    }
}

}  // namespace UICEby
