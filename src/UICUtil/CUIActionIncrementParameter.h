// The button action that steps a parameter by a fixed amount (the needle offset's "plus" and "minus"), limited to the parameter's range.
#pragma once

#include "UICUtil/CUIActionAlterParameter.h"

#include "PARI/CMsgPARChangeParameter.h"

#include <cstdint>

namespace UICUtil {

// While enabled, `run` asks the owner for the current value plus the step
// (read as a float, long parameters too), held within the parameter's
// limits; nothing is sent while the parameter has no number.
class CUIActionIncrementParameter : public CUIActionAlterParameter,
                                    public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CUIActionIncrementParameter(std::int32_t parameterId, float step);

    void run(float context) override;
    const char* getClassName() const override { return "CUIActionIncrementParameter"; }
};

}  // namespace UICUtil
