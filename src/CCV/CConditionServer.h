// The base of the conditions component's own servers: each publishes the state of condition items.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"

namespace CCV {

class CConditionServer : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender {
public:
    ~CConditionServer() override = default;
};

}  // namespace CCV
