// The sewing screen's action that adds the chosen pattern to the personal program (a message box instead when the device is low on space): it hands the request to the sewing controller.
#pragma once

#include "UICSew/CUIActionSewControl.h"

namespace UICSew {

class CUIActionSewAddPatternToPersonalProgram : public CUIActionSewControl {
public:
    explicit CUIActionSewAddPatternToPersonalProgram(CUICSewControl* control);

    void run(float context) override;
};

}  // namespace UICSew
