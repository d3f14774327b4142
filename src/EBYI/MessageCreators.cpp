/*
 * Makes the embroidery message classes known to the message factory by calling the static
 * registration of each included class in turn. The calls pass nothing to each other and share no
 * state here.
 */
#include "EBYI/MessageCreators.h"

#include "EBYI/CMsgEBYCalibrateModule.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYEmbroideryTimes.h"
#include "EBYI/CMsgEBYErrorCode.h"
#include "EBYI/CMsgEBYHoopPosition.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYIncreaseThreadTensionOnEbyStart.h"
#include "EBYI/CMsgEBYLoadStitchData.h"
#include "EBYI/CMsgEBYModuleSensorsActiveState.h"
#include "EBYI/CMsgEBYModuleSensorsState.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYMoveModuleToParkPosition.h"
#include "EBYI/CMsgEBYReceiveData.h"
#include "EBYI/CMsgEBYRunningIsAllowed.h"
#include "EBYI/CMsgEBYSelectedVirtualHoop.h"
#include "EBYI/CMsgEBYSendData.h"
#include "EBYI/CMsgEBYSetUartDeviceBaudrate.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "EBYI/CMsgEBYStitchingStarted.h"
#include "EBYI/CMsgEBYStitchingStatus.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "EBYI/CMsgEBYTraceBufferElement.h"
#include "EBYI/CMsgEBYTriggerThreadTensionStrategy.h"
#include "EBYI/CMsgEBYWriteStitchIndexToEeprom.h"

namespace EBYI {

// No flag is kept, so a second call would run every registration again. A new message class needs
// both its include above and its call below; with the include alone nothing is registered for it
// here.
void registerMessageCreators()
{
    // The calls stand in the same alphabetical order as the includes, one for one, so comparing
    // the two lists shows a forgotten entry.
    CMsgEBYCalibrateModule::registerCreator();
    CMsgEBYDetectHoop::registerCreator();
    CMsgEBYEmbroideryTimes::registerCreator();
    CMsgEBYErrorCode::registerCreator();
    CMsgEBYHoopPosition::registerCreator();
    // The thread-tension adjustment counts finished hoop movements from this message while the
    // tension is raised.
    CMsgEBYHoopStatus::registerCreator();
    // This message starts the raise of the thread tension.
    CMsgEBYIncreaseThreadTensionOnEbyStart::registerCreator();
    CMsgEBYLoadStitchData::registerCreator();
    CMsgEBYModuleSensorsActiveState::registerCreator();
    CMsgEBYModuleSensorsState::registerCreator();
    CMsgEBYMoveHoopToDefinedPosition::registerCreator();
    CMsgEBYMoveHoopToPosition::registerCreator();
    CMsgEBYMoveHoopToPositionAndSetStitchIndex::registerCreator();
    CMsgEBYMoveModuleToParkPosition::registerCreator();
    CMsgEBYReceiveData::registerCreator();
    CMsgEBYRunningIsAllowed::registerCreator();
    CMsgEBYSelectedVirtualHoop::registerCreator();
    CMsgEBYSendData::registerCreator();
    CMsgEBYSetUartDeviceBaudrate::registerCreator();
    CMsgEBYStitchData::registerCreator();
    CMsgEBYStitchingStarted::registerCreator();
    CMsgEBYStitchingStatus::registerCreator();
    CMsgEBYStitchingStopped::registerCreator();
    CMsgEBYTraceBufferElement::registerCreator();
    CMsgEBYTriggerThreadTensionStrategy::registerCreator();
    CMsgEBYWriteStitchIndexToEeprom::registerCreator();
}

}  // namespace EBYI
