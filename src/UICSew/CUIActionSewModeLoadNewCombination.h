// The sewing screen's action that switches the combination screen to loading: it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewModeLoadNewCombination : public CUIActionSewControl {
public:
    explicit CUIActionSewModeLoadNewCombination(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
