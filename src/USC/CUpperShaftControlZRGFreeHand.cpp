/*
 * Puts the needle stop of parameter 771 into the stop window before handing stopping and
 * positioning on to the sewing controller.
 */
#include "USC/CUpperShaftControlZRGFreeHand.h"
#include "USC/UscParamIds.h"

namespace USC {

CUpperShaftControlZRGFreeHand::CUpperShaftControlZRGFreeHand(OMThread* thread) : CUpperShaftControlSWC(thread)
{
}

void CUpperShaftControlZRGFreeHand::stopAtPreselectedNeedleStop(bool softStop)
{
    refuseSoftStop(softStop);
    setStopWindow(preselectedNeedleStop(Param::ZRG_FREEHAND_NEEDLE_STOP_POSITION_IS_UP));
    take(toStopId);
}

void CUpperShaftControlZRGFreeHand::positionToNeedleStop(bool rereadStopPosition)
{
    // Without a reread the window set earlier stays, so a stop already aimed at one side keeps its
    // target.
    if (rereadStopPosition) {
        setStopWindow(preselectedNeedleStop(Param::ZRG_FREEHAND_NEEDLE_STOP_POSITION_IS_UP));
    }
    // The stop window is set: the base's positioning keeps it.
    CUpperShaftControlSWC::positionToNeedleStop(false);
}

}  // namespace USC
