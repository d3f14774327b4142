// Which function the operator knobs have on the embroidery screens; choosing the active function again runs it (0 centres the selected design, 2 turns it on by a quarter turn).
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICEby {

class CUICEbyApp;
class CUICEbyCombinedDesign;

// The knob function after `value` is set on `function` (-1 none, 0 to 4):
// another value becomes the function (-4 only switches function 4 off);
// the active function chosen again runs on `design` (0 centres its
// selected design in the hoop, 2 turns it on by a quarter turn; nothing
// without a design). Whether the observers are to be told.
bool chooseKnobFunction(std::int32_t& function, float value, CUICEbyCombinedDesign* design);

// Value: the knob function (-1: none), within 0 to 4. Registered as a thing,
// it holds a reference to itself from its build step to its end.
class CUICEbyModelIncrementKnobActions : public UIF::CUIFValueModel, public UICI::IUIThing {
public:
    static constexpr const char* kSource = "CUICEbyModelIncrementKnobActions";
    static constexpr std::int32_t kAssertNoApp = 1;
    static constexpr std::int32_t kNoFunction = -1;

    // A null application asserts; the model is built all the same.
    explicit CUICEbyModelIncrementKnobActions(CUICEbyApp* app);

    float defaultValue() override { return 0.0f; }
    float maximum() override { return 4.0f; }
    float minimum() override { return 0.0f; }
    float value() override { return static_cast<float>(m_function); }
    void setValue(float value) override;

    bool isReady() override;
    void terminate() override;

    CUICEbyApp* app() const { return m_app; }

private:
    CUICEbyApp* m_app;
    std::int32_t m_function{kNoFunction};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
