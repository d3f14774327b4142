// The logical axis of the presser-foot pressure: turns the pattern's pressure into change requests of the machine's pressure parameter 160.
#pragma once

#include "SWC/CSwcLogicalAxis.h"

#include "PARI/CMsgPARChangeParameter.h"

namespace SWC {

// Present while some component serves change requests of parameter 160.
// With mapping active the pattern's pressure (316, in hundredths of the
// machine's range) is mapped onto 160's range; while 160 is missing its
// range is taken as 0 to 100 with an Info line at every call.
class CSwcAxisPresserFootPressure : public CSwcLogicalAxis {
public:
    explicit CSwcAxisPresserFootPressure(const char* name);

    using CSwcLogicalAxis::doMove;
    // A request only when the value differs from the last one sent by more
    // than 0.01.
    void doMove(float aValue) override;
    // Parameter 160's value, else 0; true when that is not 0.
    bool getActualValue(float& aValue) override;
    bool isDeviceAvailable() override;

    // The class-wide memory of the last request (tests start afresh).
    static void resetLastSentPressure();

private:
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender mySender;
    float myStoredValue{0.0F};

    static float ourLastSentPressure;
    static bool ourPressureParameterInvalid;
};

}  // namespace SWC
