// An observer of single parameters, kept by a parameter observer registry.
#pragma once

#include "PARI/CParameter.h"

namespace PARI {

// Both are called on the thread of the registry's owner with a parameter
// that the observer treats as read only.
class IParamObserver {
public:
    virtual ~IParamObserver() = default;

    // A change request, a broadcast that reached the registry, or the
    // current value when notifications are switched on.
    virtual void onChangeRequest(const CParameterRef& parameter) = 0;
    // Passed on by the owner itself (`notifyParameterChanged`).
    virtual void onParameterChanged(const CParameterRef& parameter) = 0;
};

}  // namespace PARI
