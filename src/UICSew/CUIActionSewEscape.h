// The sewing screen's action that leaves the shown step: it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewEscape : public CUIActionSewControl {
public:
    explicit CUIActionSewEscape(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
