// The sewing screen's action that removes a pattern from the personal program: it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewRemovePatternFromPersonalProgram : public CUIActionSewControl {
public:
    explicit CUIActionSewRemovePatternFromPersonalProgram(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
