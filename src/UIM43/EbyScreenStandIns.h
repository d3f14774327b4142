// What a tree built without the embroidery area binds where the area's model or action is missing: the window's own tests build such trees; with the area entered every view binds the area's own objects.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFTextProvider.h"
#include "UICI/IUIAction.h"

#include <array>
#include <cstdint>

namespace UICEby {
class CUICEbyCombinedDesign;
}

namespace UIM43::EbyStandIn {

// What a tree built without the embroidery area binds where the area's
// model is missing: a default value model of a class of its own, so that a
// listing of the tree's bindings tells it from a real one.
class CPlainModel : public UIF::CUIFDefaultValueModel {};

// A plain value model (value 0) with the limits `minimum` and `maximum`;
// the widget that takes it holds it (also what a tree built without a
// drawer binds in place of its grid mode 0 to 2).
CPlainModel* plainModel(float minimum = 0.0f, float maximum = 1.0f);

// A value model whose limits stay those it was made with (the range idiom
// of the decks leaves it alone), as the drawer's zoom level keeps 0 to 5
// (a tree built without a drawer binds it).
class CFixedRangeModel : public UIF::CUIFDefaultValueModel {
public:
    CFixedRangeModel(float minimum, float maximum);
    void setMaximum(float /*value*/) override {}
    void setMinimum(float /*value*/) override {}
};

// An action that does nothing when run (the combined design's undo, redo
// and reset of transformations in a tree built without them).
class CActionNothing : public UICI::IUIAction {
public:
    void run(float /*context*/) override {}
};

// The knob function of a window without an application (the window's own
// tests): the application's model's choice (`UICEby::chooseKnobFunction`)
// on the combined design it holds (null: the functions do nothing).
class CModelIncrementKnobActions : public UIF::CUIFValueModel {
public:
    static constexpr std::int32_t kNone = -1;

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
