// How an embroidery advisor list tells its chooser which entry the operator chose.
#pragma once

namespace UICEby {

class CUICEbyGenericValue;
class CUICEbyStitchAdvisorGenericList;

class IUICEbyStitchAdvisorAction {
public:
    virtual ~IUICEbyStitchAdvisorAction() = default;
    // `entry` is the list's item at the chosen value (never null).
    virtual void onEntryChosen(CUICEbyGenericValue* entry, CUICEbyStitchAdvisorGenericList* list) = 0;
};

}  // namespace UICEby
