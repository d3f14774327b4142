#include "UICEby/CUICEbyApp.h"

namespace UICEby {

CUICEbyApp::CUICEbyApp() = default;

CUICEbyApp::~CUICEbyApp() = default;

}  // namespace UICEby
