// The drawer of the designs in the hoop; counted, no drawing yet (its own work fills it in place).
#pragma once

#include "UICUtil/CUIModelValue.h"

namespace UICEby {

class CUICEbyDrawer : public UICUtil::CUIModelValue {
public:
    CUICEbyDrawer() = default;
};

}  // namespace UICEby
