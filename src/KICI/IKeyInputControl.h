// The running key input control, as other components see it.
#pragma once

namespace KICI {

class IKeyInputControl {
public:
    virtual ~IKeyInputControl() = default;
};

}  // namespace KICI
