// The sewing screen's action that removes the selected pattern of the combination: it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewRemovePattern : public CUIActionSewControl {
public:
    explicit CUIActionSewRemovePattern(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
