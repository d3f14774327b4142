/*
 * Makes the sensor's script commands known to the command factory; a new command class needs its
 * own line here to be registered with the others.
 */
#include "MSSI/CommandCreators.h"

#include "MSSI/CCmdMSSCommands.h"
#include "CMDI/ICmdFactory.h"

namespace MSSI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdMSSGet>();
    CMDI::registerCommand<CCmdMSSWait>();
    CMDI::registerCommand<CCmdMSSGetStateChangeToVariable>();
    CMDI::registerCommand<CCmdMSSResult>();
    CMDI::registerCommand<CCmdMSSTest>();
    CMDI::registerCommand<CCmdMSSCalibrationSlider>();
}

}  // namespace MSSI
