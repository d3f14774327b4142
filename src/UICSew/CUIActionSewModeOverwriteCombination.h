// The sewing screen's action that switches the combination screen to overwriting: it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewModeOverwriteCombination : public CUIActionSewControl {
public:
    explicit CUIActionSewModeOverwriteCombination(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
