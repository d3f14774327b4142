// The sewing screen's action that removes every pattern of the combination (after a question): it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewRemoveAllPatterns : public CUIActionSewControl {
public:
    explicit CUIActionSewRemoveAllPatterns(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
