// The base of the thread-tension shifters: the emphasis of the needle-movement shifts and the empirical shift by needle-bar stroke from the sewing configuration.
#pragma once

#include "SWC/ISwcThreadTensionStrategy.h"

#include <string>

namespace SWC {

// A shifter hands its result to the thread-tension axis as its offset; it
// keeps no state between calls apart from the emphasis.
class ISwcThreadTensionShifter : public ISwcThreadTensionStrategy {
public:
    static constexpr float kDefaultEmphasis = 0.1F;

    explicit ISwcThreadTensionShifter(const CSwcConfiguration* configuration);

    // The configured shift for a stroke of `aKey` millimetres: 0 below 0.5,
    // 1 below 1.5, ... 8 below 8.5, else 9.
    virtual void getCorrespondigEmpiricalThreadTensionShiftValue(double aKey, double& aValue);
    virtual bool applyThreadTension(PARI::CParameterRef& aParameter);

    float getEmphasis() const { return myEmphasis; }
    void setEmphasis(float aEmphasis) { myEmphasis = aEmphasis; }

protected:
    // Sets the axis offset and logs the inputs with it.
    static void applyOffset(const char* operation, const std::string& inputs, float aOffset);

    float myEmphasis{kDefaultEmphasis};
};

}  // namespace SWC
