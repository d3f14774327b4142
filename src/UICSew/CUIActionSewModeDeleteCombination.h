// The sewing screen's action that switches the combination screen to deleting: it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewModeDeleteCombination : public CUIActionSewControl {
public:
    explicit CUIActionSewModeDeleteCombination(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
