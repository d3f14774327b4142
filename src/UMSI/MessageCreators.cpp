#include "UMSI/MessageCreators.h"

#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

namespace UMSI {

void registerMessageCreators()
{
    CMsgUMSDriveState::registerCreator();
    CMsgUMSPositionSetMinWindowTime::registerCreator();
    CMsgUMSPositionWindowReached::registerCreator();
}

}  // namespace UMSI
