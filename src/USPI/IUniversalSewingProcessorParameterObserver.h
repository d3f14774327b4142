// The observer of the processor's control-input and state-output events, one parameter id each.
#pragma once

#include <cstdint>

namespace USPI {

// The observer reads the parameter itself through the facade with the id
// and the whole combination's position.
class IUniversalSewingProcessorParameterObserver {
public:
    virtual ~IUniversalSewingProcessorParameterObserver() = default;
    // The lower and upper limit of a linked parameter changed.
    virtual void onCLChangeRange(std::int32_t /*paramId*/) {}
    virtual void onCLChangeScope(std::int32_t /*paramId*/) {}
    virtual void onCLChangeValue(std::int32_t /*paramId*/) {}
    // Sewing entered the element in which the parameter is linked.
    virtual void onCLEnterScope(std::int32_t /*paramId*/) {}
    virtual void onCLExitScope(std::int32_t /*paramId*/) {}
};

}  // namespace USPI
