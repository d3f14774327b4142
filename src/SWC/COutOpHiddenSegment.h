// The out-operation of `SEW_HIDDEN_SEGMENT`: while a hidden segment is sewn the segment change is published as not possible in a recording or manual mode, and as without value otherwise.
#pragma once

#include "SWC/COutOperation.h"

namespace SWC {

class COutOpHiddenSegment : public COutOperation {
public:
    explicit COutOpHiddenSegment(ISewingController* controller);

    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;
};

}  // namespace SWC
