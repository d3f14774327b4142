#include "AODI/MessageCreators.h"

#include "AODI/CMsgAODPlayingWaveFileStateChanged.h"
#include "AODI/CMsgAODStartPlayingWaveFile.h"
#include "AODI/CMsgAODStopPlayingWaveFile.h"

namespace AODI {

void registerMessageCreators()
{
    CMsgAODStartPlayingWaveFile::registerCreator();
    CMsgAODStopPlayingWaveFile::registerCreator();
    CMsgAODPlayingWaveFileStateChanged::registerCreator();
}

}  // namespace AODI
