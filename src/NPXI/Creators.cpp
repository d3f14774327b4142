/*
 * Registers the creators of the needle-swing messages and script commands, in two functions so
 * that start-up code can call each on its own.
 */
#include "NPXI/Creators.h"

#include "NPXI/CCmdNPXMove.h"
#include "NPXI/CCmdNPXPositionCommands.h"
#include "NPXI/CMsgNPXCalibrate.h"
#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXMoveToPositionSteps.h"
#include "NPXI/CMsgNPXSetCurrent.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "CMDI/ICmdFactory.h"

namespace NPXI {

// A new message class needs its line here to be created by name.
void registerMessageCreators()
{
    CMsgNPXMoveToPositionMm::registerCreator();
    CMsgNPXMoveToPositionSteps::registerCreator();
    CMsgNPXStateChanged::registerCreator();
    CMsgNPXSetMaxTraversingRangeMm::registerCreator();
    CMsgNPXCalibrate::registerCreator();
    // Matters most for this class: it has no sender and is made by name only.
    CMsgNPXSetCurrent::registerCreator();
}

// The same for commands, whose types are passed as template arguments.
void registerCommandCreators()
{
    CMDI::registerCommand<CCmdNPXMoveToPositionMm>();
    CMDI::registerCommand<CCmdNPXMoveToVariableSteps>();
    CMDI::registerCommand<CCmdNPXMoveToVariableMm>();
    CMDI::registerCommand<CCmdNPXPushPositionMm>();
    CMDI::registerCommand<CCmdNPXPopPositionMm>();
    CMDI::registerCommand<CCmdNPXPositionMmToVariable>();
}

}  // namespace NPXI
