#include "EMMCmd/ScriptCommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "EMMCmd/CCmdEMMCheckCut.h"
#include "EMMCmd/CCmdEMMCheckTieOff.h"
#include "EMMCmd/CCmdEMMCheckTieOn.h"
#include "EMMCmd/CCmdEMMCmdUserCancelled.h"
#include "EMMCmd/CCmdEMMDesignLoaded.h"
#include "EMMCmd/CCmdEMMEbyPositionIsInHoopArea.h"
#include "EMMCmd/CCmdEMMEbyStartPositionInNextHoopPosition.h"
#include "EMMCmd/CCmdEMMEbyStartPositionIsInHoopArea.h"
#include "EMMCmd/CCmdEMMGetEepromParameter.h"
#include "EMMCmd/CCmdEMMInitialiseStitchDataBuffer.h"
#include "EMMCmd/CCmdEMMInsertTieOff.h"
#include "EMMCmd/CCmdEMMInsertTieOn.h"
#include "EMMCmd/CCmdEMMModuleMoveParametersToVariable.h"
#include "EMMCmd/CCmdEMMSetEepromParameter.h"
#include "EMMCmd/CCmdEMMSetHoopPositions.h"
#include "EMMCmd/CCmdEMMStitchDataToVariable.h"
#include "EMMCmd/CCmdEMMStitchingStatus.h"

namespace EMMCmd {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdEMMInitialiseStitchDataBuffer>();
    CMDI::registerCommand<CCmdEMMGetEepromParameter>();
    CMDI::registerCommand<CCmdEMMSetEepromParameter>();
    CMDI::registerCommand<CCmdEMMModuleMoveParametersToVariable>();
    CMDI::registerCommand<CCmdEMMStitchingStatus>();
    CMDI::registerCommand<CCmdEMMSetHoopPositions>();
    CMDI::registerCommand<CCmdEMMEbyStartPositionIsInHoopArea>();
    CMDI::registerCommand<CCmdEMMStitchDataToVariable>();
    CMDI::registerCommand<CCmdEMMEbyPositionIsInHoopArea>();
    CMDI::registerCommand<CCmdEMMCheckCut>();
    CMDI::registerCommand<CCmdEMMInsertTieOn>();
    CMDI::registerCommand<CCmdEMMCmdUserCancelled>();
    CMDI::registerCommand<CCmdEMMDesignLoaded>();
    CMDI::registerCommand<CCmdEMMEbyStartPositionInNextHoopPosition>();
    CMDI::registerCommand<CCmdEMMCheckTieOn>();
    CMDI::registerCommand<CCmdEMMInsertTieOff>();
    CMDI::registerCommand<CCmdEMMCheckTieOff>();
}

}  // namespace EMMCmd
