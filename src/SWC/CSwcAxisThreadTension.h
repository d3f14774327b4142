// The logical axis of the upper-thread tension: computes the tension of the current stitch from the pattern's parameters and requests it as parameter 300.
#pragma once

#include "SWC/CSwcLogicalAxis.h"

#include "PARI/CMsgPARChangeParameter.h"

namespace SWC {

// Present while some component serves change requests of parameter 300. The
// tension sent is limited to [0, 1]; a value within 0.01 of the last one
// sent is not sent again.
class CSwcAxisThreadTension : public CSwcLogicalAxis {
public:
    explicit CSwcAxisThreadTension(const char* name);

    using CSwcLogicalAxis::doMove;
    // Sends `aValue` without any other check.
    void doMove(float aValue) override;
    // The tension of the current stitch (`getVxkThreadTension`), limited.
    void doMove() override;
    // Parameter 300's value, else 0; true when that is not 0.
    bool getActualValue(float& aValue) override;
    float getEmphasis() override { return myThreadTensionEmphasisFactor; }
    void getEmphasis(float& aFactor) override { aFactor = myThreadTensionEmphasisFactor; }
    // The last tension sent.
    void getCommandedValue(float& aValue) override { aValue = myLastSentThreadTension; }
    float getMyThreadTension() override { return myThreadTension; }
    float getMyParamPtrThreadTension() override { return myParamThreadTension; }
    float getOffset() override { return myThreadTensionShiftOffset; }
    bool isDeviceAvailable() override;
    // Emphasis 1 and offset 0.
    void reset() override;
    void setEmphasis(float aFactor) override { myThreadTensionEmphasisFactor = aFactor; }
    void setMyThreadTension(float aValue) override { myParamThreadTension = aValue; }
    void setMyThreadTensionValue(float aValue) override { myThreadTensionValue = aValue; }
    void setOffset(float aValue) override { myThreadTensionShiftOffset = aValue; }

    // The tension of the current stitch: the pattern's tension (14) shifted
    // and emphasised, plus the global (15) and the combination's (581)
    // offsets, mapped onto parameter 300's range with mapping active. False
    // without a processor or a tension of the pattern.
    bool getVxkThreadTension(float& aValue);

private:
    void sendThreadTension(float aValue);

    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender mySender;
    float myThreadTension{-1.0F};
    float myStoredValue{0.0F};
    float myLastSentThreadTension{-1.0F};
    float myParamThreadTension{-1.0F};
    float myThreadTensionEmphasisFactor{1.0F};
    float myThreadTensionShiftOffset{0.0F};
    // The shifters set it before the first move; 0 until then.
    float myThreadTensionValue{0.0F};
};

}  // namespace SWC
