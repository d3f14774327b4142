// The callback through which a condition sensor tells its set's evaluation about its item.
#pragma once

namespace CCV {

class CConditionSensorCB {
public:
    virtual ~CConditionSensorCB() = default;
    virtual void onUserCancelled() = 0;
    virtual void onItemFulfilled() = 0;
    virtual void onItemViolated() = 0;
};

}  // namespace CCV
