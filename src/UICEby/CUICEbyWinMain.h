// The base of the embroidery screen's main window, kept until the embroidery screens fill it.
#pragma once

#include "UICI/IUIWinAdapter.h"

namespace UICEby {

class CUICEbyWinMain : public UICI::IUIWinAdapter {
public:
    CUICEbyWinMain() = default;
    ~CUICEbyWinMain() override = default;
};

}  // namespace UICEby
