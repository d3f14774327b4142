/*
 * Makes the Corvel module's commands known to the command factory, with one registerCommand call
 * for each of the twelve command classes. A class is passed only as a template argument, so this
 * function itself holds no command object and no module. A new command needs its include and its
 * own line here before the factory learns of it from this function.
 */
#include "EMMCmdCorvel/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "EMMCmdCorvel/CCmdEMMCalibrateModuleCorvel.h"
#include "EMMCmdCorvel/CCmdEMMExtMoveModuleDriveRunningCorvel.h"
#include "EMMCmdCorvel/CCmdEMMExtMoveModuleToReferencePositionCorvel.h"
#include "EMMCmdCorvel/CCmdEMMGetAndSetHoopTypeCorvel.h"
#include "EMMCmdCorvel/CCmdEMMGetEbyModuleMovingStateCorvel.h"
#include "EMMCmdCorvel/CCmdEMMGetEbyModuleStateCorvel.h"
#include "EMMCmdCorvel/CCmdEMMMoveModuleDriveRunningCorvel.h"
#include "EMMCmdCorvel/CCmdEMMMoveModuleOffsetCorvel.h"
#include "EMMCmdCorvel/CCmdEMMMoveModuleToHoopPositionCorvel.h"
#include "EMMCmdCorvel/CCmdEMMMoveModuleToReferencePositionCorvel.h"
#include "EMMCmdCorvel/CCmdEMMRelocateEbyHoopCorvel.h"
#include "EMMCmdCorvel/CCmdEMMSetModuleCorrectionOffsetsCorvel.h"

namespace EMMCmdCorvel {

void registerCommandCreators()
{
    // Each class registers under its generic base's name: scripts name only generic commands.
    CMDI::registerCommand<CCmdEMMRelocateEbyHoopCorvel>();
    CMDI::registerCommand<CCmdEMMSetModuleCorrectionOffsetsCorvel>();
    CMDI::registerCommand<CCmdEMMGetEbyModuleStateCorvel>();
    CMDI::registerCommand<CCmdEMMMoveModuleOffsetCorvel>();
    // The Ext classes are registered beside the classes of the same name without Ext; neither line
    // stands in for the other.
    CMDI::registerCommand<CCmdEMMExtMoveModuleToReferencePositionCorvel>();
    CMDI::registerCommand<CCmdEMMGetEbyModuleMovingStateCorvel>();
    CMDI::registerCommand<CCmdEMMCalibrateModuleCorvel>();
    CMDI::registerCommand<CCmdEMMMoveModuleToHoopPositionCorvel>();
    CMDI::registerCommand<CCmdEMMExtMoveModuleDriveRunningCorvel>();
    CMDI::registerCommand<CCmdEMMMoveModuleToReferencePositionCorvel>();
    CMDI::registerCommand<CCmdEMMGetAndSetHoopTypeCorvel>();
    CMDI::registerCommand<CCmdEMMMoveModuleDriveRunningCorvel>();
}

}  // namespace EMMCmdCorvel
