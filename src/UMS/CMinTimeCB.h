// What the minimal-time manager hears of the position windows: a window became active or inactive, or its speed limit changed.
#pragma once

namespace UMS {

class CManager2Encoder;

// Called on the main drive's thread by the windows themselves.
class CMinTimeCB {
public:
    virtual ~CMinTimeCB() = default;
    virtual void onMaxSpeedChanged(CManager2Encoder& window) = 0;
    virtual void onWindowActivated(CManager2Encoder& window) = 0;
    virtual void onWindowDeactivated(CManager2Encoder& window) = 0;

protected:
    CMinTimeCB() = default;
    CMinTimeCB(const CMinTimeCB&) = default;
    CMinTimeCB& operator=(const CMinTimeCB&) = default;
};

}  // namespace UMS
