#include "USC/CUpperShaftControlZRGFreeHand.h"

namespace USC {

CUpperShaftControlZRGFreeHand::CUpperShaftControlZRGFreeHand(OMThread* thread) : CUpperShaftControlSWC(thread)
{
}

void CUpperShaftControlZRGFreeHand::stopAtPreselectedNeedleStop(bool softStop)
{
    refuseSoftStop(softStop);
    setStopWindow(preselectedNeedleStop(kNeedleStopParameterId));
    take(toStopId);
}

void CUpperShaftControlZRGFreeHand::positionToNeedleStop(bool rereadStopPosition)
{
    if (rereadStopPosition) {
        setStopWindow(preselectedNeedleStop(kNeedleStopParameterId));
    }
    // The stop window is set: the base's positioning keeps it.
    CUpperShaftControlSWC::positionToNeedleStop(false);
}

}  // namespace USC
