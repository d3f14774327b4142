// The models of the design-positioning screen: the two positioning toggles that write their parameters, and the two models that tell whether the selected design carries a positioning change.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICEby {

class CDesignTransformationShare;
class CUICEbyCombinedDesign;
class CUICEbyDrawer;

// The share of the selected design (the whole when none is selected); null without one.
CDesignTransformationShare* selectedDesignShare(CUICEbyCombinedDesign* design);

// A positioning toggle: its value (0 at first) follows what the widget sets
// and is not read back from the parameter; setting it asks the parameter's
// owner for the flag and redraws the views. While the selected design
// carries a positioning change only the active toggle stays enabled. The
// drawer and the combined design are not held (the drawer owns the toggle).
class CModelPositioningToggle : public UIF::CUIFValueModel,
                                public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                                public IUIEbyDesignCB {
public:
    CModelPositioningToggle(std::int32_t parameter, CUICEbyDrawer* drawer, CUICEbyCombinedDesign* design);
    ~CModelPositioningToggle() override;
    CModelPositioningToggle(const CModelPositioningToggle&) = delete;
    CModelPositioningToggle& operator=(const CModelPositioningToggle&) = delete;

    float maximum() override { return 1.0F; }
    float value() override { return m_value; }
    void setValue(float value) override;
    bool isSelected() override { return m_value != 0.0F; }
    bool isEnabled() override { return m_enabled; }
    void onDesignChanged(bool full, std::int32_t reason) override;
    std::int32_t parameterId() const { return m_parameter; }

private:
    std::int32_t m_parameter;
    float m_value{0.0F};
    bool m_enabled{true};
    CUICEbyDrawer* m_drawer;
    CUICEbyCombinedDesign* m_design;
};

// Bounding-box positioning ("EBY_DESIGN_BOUNDING_BOX").
class CModelBoundingBox : public CModelPositioningToggle {
public:
    static constexpr std::int32_t kParameter = 779;
    CModelBoundingBox(CUICEbyDrawer* drawer, CUICEbyCombinedDesign* design)
        : CModelPositioningToggle(kParameter, drawer, design)
    {
    }
};

// Selection-point positioning ("EBY_POSITION_DESIGN_USING_SELECTION_POINTS_IS_ACTIVE").
class CModelSelectionPoints : public CModelPositioningToggle {
public:
    static constexpr std::int32_t kParameter = 803;
    CModelSelectionPoints(CUICEbyDrawer* drawer, CUICEbyCombinedDesign* design)
        : CModelPositioningToggle(kParameter, drawer, design)
    {
    }
};

// Value 1, selected while the selected design carries a positioning change;
// setting any value then resets that positioning. The combined design is
// not held (it owns the model).
class CModelDesignPositioningSelectedDesignChanged : public IUIEbyDesignCB, public UIF::CUIFValueModel {
public:
    explicit CModelDesignPositioningSelectedDesignChanged(CUICEbyCombinedDesign* design);
    ~CModelDesignPositioningSelectedDesignChanged() override;
    CModelDesignPositioningSelectedDesignChanged(const CModelDesignPositioningSelectedDesignChanged&) = delete;
    CModelDesignPositioningSelectedDesignChanged& operator=(const CModelDesignPositioningSelectedDesignChanged&) =
        delete;

    float maximum() override { return 1.0F; }
    float value() override { return 1.0F; }
    void setValue(float value) override;
    bool isSelected() override { return m_changed; }
    void onDesignChanged(bool full, std::int32_t reason) override;
    // The combined design goes first: the model stops observing it and does nothing from then on.
    void forgetOwner();

private:
    bool m_changed{false};
    CUICEbyCombinedDesign* m_design;
};

// Enabled while the selected design may be stretched (kind 12) and there is
// a design; selected while it carries a positioning change. A null combined
// design asserts. Not held (the combined design owns the model).
class CModelDesignPositioningTransformation : public UIF::CUIFPresentationModel, public IUIEbyDesignCB {
public:
    static constexpr const char* kSource = "CModelDesignPositioningTransformation";
    static constexpr std::int32_t kAssertNoDesign = 1;

    explicit CModelDesignPositioningTransformation(CUICEbyCombinedDesign* design);
    ~CModelDesignPositioningTransformation() override;
    CModelDesignPositioningTransformation(const CModelDesignPositioningTransformation&) = delete;
    CModelDesignPositioningTransformation& operator=(const CModelDesignPositioningTransformation&) = delete;

    bool isEnabled() override;
    bool isSelected() override { return m_changed; }
    void onDesignChanged(bool full, std::int32_t reason) override;
    // The combined design goes first: the model stops observing it and does nothing from then on.
    void forgetOwner();

private:
    bool m_changed{false};
    CUICEbyCombinedDesign* m_design;
};

}  // namespace UICEby
