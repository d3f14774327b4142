/*
 * Adds an Info trace line ahead of the move request and leaves the move itself to the shared base.
 */
#include "EMMCmdCorvel/CCmdEMMMoveModuleToHoopPositionCorvel.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace EMMCmdCorvel {

void CCmdEMMMoveModuleToHoopPositionCorvel::beforeMove()
{
    TCSI::trace(TCSI::Channel::EMMCmdCorvel, TCSI::kInfo, TCSI::kDefault,
                "CCmdEMMMoveModuleToHoopPositionCorvel: MoveHoop");
}

}  // namespace EMMCmdCorvel
