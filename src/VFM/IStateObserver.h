// An observer told strictly alternately that a state was entered and left, through two virtual functions.
#pragma once

#include <cstdint>

namespace VFM {

class IStateObserver {
public:
    virtual ~IStateObserver() = default;

    virtual void onStateEnter(std::int32_t functionNumber) = 0;
    virtual void onStateExit(std::int32_t functionNumber) = 0;
};

}  // namespace VFM
