// The button action that sets a bool, long or float parameter to a fixed value (the service window's calibration flags, for one).
#pragma once

#include "UICUtil/CUIActionAlterParameter.h"

#include "PARI/CMsgPARChangeParameter.h"

#include <cstdint>

namespace UICUtil {

// While enabled, `run` asks the owner for the value made by the id's type:
// a bool is true above 0, a long the value truncated toward zero, a float
// the value. Any other type is a programming error: assertion
// "CUIActionAlterParameter" 113 and nothing is sent.
class CUIActionChangeParameter : public CUIActionAlterParameter,
                                 public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CUIActionChangeParameter(std::int32_t parameterId, float value);

    void run(float context) override;
    const char* getClassName() const override { return "CUIActionChangeParameter"; }
};

}  // namespace UICUtil
