// The value models of the embroidery window's design lists: the stack of the edit view (one per list) and the process-wide stack with its add entry; until their rows and thumbnails come they only select designs.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"

#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyControl;

// Value: the selected design (-1 none); upper limit the design count - 1
// (-1 without designs); lower limit -1 from two designs on, else 0; setting
// another value selects that design. Observes the combined design from its
// construction to its end. Both owners are required (assertion
// "CUICEbyModelDesignStack"); neither is owned.
class CUICEbyModelDesignStack : public UIF::CUIFValueModel, public IUIEbyDesignCB {
public:
    static constexpr const char* kSource = "CUICEbyModelDesignStack";

    CUICEbyModelDesignStack(CUICEbyCombinedDesign* design, CUICEbyControl* control);
    ~CUICEbyModelDesignStack() override;
    CUICEbyModelDesignStack(const CUICEbyModelDesignStack&) = delete;
    CUICEbyModelDesignStack& operator=(const CUICEbyModelDesignStack&) = delete;
    float value() override;
    void setValue(float value) override;
    float maximum() override;
    float minimum() override;
    void onDesignChanged(bool full, std::int32_t reason) override;

protected:
    CUICEbyCombinedDesign* m_design;
    CUICEbyControl* m_control;
};

// The process's stack with the add entry past the last design: upper limit
// the design count; setting the count runs nothing yet (the add action
// comes with the design choice). One lives at a time (`existing`).
class CUICEbyModelDesignStackAdd : public CUICEbyModelDesignStack {
public:
    // The living one, or a new one (count 0) over the two owners.
    static CUICEbyModelDesignStackAdd* instance(CUICEbyCombinedDesign* design, CUICEbyControl* control);
    static CUICEbyModelDesignStackAdd* existing();
    ~CUICEbyModelDesignStackAdd() override;
    float maximum() override;
    void setValue(float value) override;

private:
    CUICEbyModelDesignStackAdd(CUICEbyCombinedDesign* design, CUICEbyControl* control);
};

}  // namespace UICEby
