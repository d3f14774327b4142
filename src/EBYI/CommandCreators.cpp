#include "EBYI/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "EBYI/CCmdEBYCalibrateModule.h"
#include "EBYI/CCmdEBYClearHoopStatus.h"
#include "EBYI/CCmdEBYDetectHoop.h"
#include "EBYI/CCmdEBYGetHoopPosition.h"
#include "EBYI/CCmdEBYLoadDesign.h"
#include "EBYI/CCmdEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CCmdEBYMoveModuleRelative.h"

namespace EBYI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdEBYClearHoopStatus>();
    CMDI::registerCommand<CCmdEBYMoveHoopToDefinedPosition>();
    CMDI::registerCommand<CCmdEBYMoveModuleRelative>();
    CMDI::registerCommand<CCmdEBYCalibrateModule>();
    CMDI::registerCommand<CCmdEBYDetectHoop>();
    CMDI::registerCommand<CCmdEBYGetHoopPosition>();
    CMDI::registerCommand<CCmdEBYLoadDesign>();
}

}  // namespace EBYI
