// STAND-INS: the models and actions of the embroidery screens that the embroidery window binds but the combined design and the drawer do not offer yet. Every one lives here, so that the window's trees bind the real objects by changing only this file once those exist.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"
#include "UICI/IUIAction.h"

#include <array>
#include <cstdint>

namespace UICEby {
class CUICEbyCombinedDesign;
}

namespace UIM43::EbyStandIn {

// A plain value model (value 0) with the limits `minimum` and `maximum`;
// the widget that takes it holds it (the drawer's grid mode 0 to 2 on the
// hoop card).
UIF::CUIFDefaultValueModel* plainModel(float minimum = 0.0f, float maximum = 1.0f);

// A value model whose limits stay those it was made with (the range idiom
// of the decks leaves it alone), as the drawer's zoom level keeps 0 to 5.
class CFixedRangeModel : public UIF::CUIFDefaultValueModel {
public:
    CFixedRangeModel(float minimum, float maximum);
    void setMaximum(float /*value*/) override {}
    void setMinimum(float /*value*/) override {}
};

// An action that does nothing when run (the combined design's undo, redo
// and reset of transformations; the drawer's named view of the hoop card,
// initialised on show and released on hide).
class CActionNothing : public UICI::IUIAction {
public:
    void run(float /*context*/) override {}
};

// One transformation value of the combined design's selected design (the
// combined design's transformation models are not offered yet): the value of
// its kind read from the design's transformation share each time it is asked
// (kind 23 in percent), set through the combined design's `transformDesign`
// as one undo step (a model that is not live only shows the value: it keeps
// no pending value). Enabled while the combined design holds a design and
// allows the kind, selected while the value is off its neutral value by
// 0.001 or more; its text is "%d" of the value. Follows the design's changes.
// Holds the combined design (null: value 0, disabled).
class CModelDesignTransformation : public UIF::CUIFValueModel, public UICEby::IUIEbyDesignCB {
public:
    CModelDesignTransformation(UICEby::CUICEbyCombinedDesign* combined, std::int32_t kind, bool live);
    ~CModelDesignTransformation() override;
    CModelDesignTransformation(const CModelDesignTransformation&) = delete;
    CModelDesignTransformation& operator=(const CModelDesignTransformation&) = delete;

    float defaultValue() override;
    float maximum() override;
    float minimum() override;
    float value() override;
    void setValue(float value) override;
    bool isEnabled() override;
    bool isSelected() override;
    // Made on the first call over the text, held until the model goes.
    UIF::IUIFTextProvider* textProvider() override;
    void onDesignChanged(bool full, std::int32_t reason) override;

    std::int32_t kind() const { return m_kind; }

private:
    void updateText();
    bool hasDesign();

    UICEby::CUICEbyCombinedDesign* m_combined;
    std::int32_t m_kind;
    bool m_live;
    std::array<char, 20> m_text{};
    UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
};

// The combined design's positioning-change model (not offered yet): enabled
// while the combined design holds a design and allows kind 12 for the
// selected one, selected while the selected design's share carries a
// positioning change. Follows the design's changes; holds the combined design.
class CModelDesignPositioningTransformation : public UIF::CUIFPresentationModel, public UICEby::IUIEbyDesignCB {
public:
    explicit CModelDesignPositioningTransformation(UICEby::CUICEbyCombinedDesign* combined);
    ~CModelDesignPositioningTransformation() override;
    CModelDesignPositioningTransformation(const CModelDesignPositioningTransformation&) = delete;
    CModelDesignPositioningTransformation& operator=(const CModelDesignPositioningTransformation&) = delete;

    bool isEnabled() override;
    bool isSelected() override { return m_changed; }
    void onDesignChanged(bool full, std::int32_t reason) override;

private:
    bool positioningChanged();

    UICEby::CUICEbyCombinedDesign* m_combined;
    bool m_changed{false};
};

// The knob function of the embroidery screens as the application's model
// will keep it (its value setting is not offered yet): -1 none, 0 to 4 a
// function. Setting another value makes it the function (-4 only switches
// function 4 off); setting the function again runs it: 0 centres the
// selected design in the hoop, 2 turns it on by a quarter turn. Holds the
// combined design (null: the functions do nothing).
class CModelIncrementKnobActions : public UIF::CUIFValueModel {
public:
    static constexpr std::int32_t kNone = -1;
    static constexpr std::int32_t kCentre = 0;
    static constexpr std::int32_t kQuarterTurn = 2;
    static constexpr std::int32_t kSwitchOffFour = -4;

    explicit CModelIncrementKnobActions(UICEby::CUICEbyCombinedDesign* combined);
    ~CModelIncrementKnobActions() override;
    CModelIncrementKnobActions(const CModelIncrementKnobActions&) = delete;
    CModelIncrementKnobActions& operator=(const CModelIncrementKnobActions&) = delete;

    float defaultValue() override { return 0.0f; }
    float maximum() override { return 4.0f; }
    float minimum() override { return 0.0f; }
    float value() override { return static_cast<float>(m_function); }
    void setValue(float value) override;

private:
    UICEby::CUICEbyCombinedDesign* m_combined;
    std::int32_t m_function{kNone};
};

}  // namespace UIM43::EbyStandIn
