/*
 * Registers the four foot-control message classes one by one. A further message class needs its
 * own line here to be registered with them.
 */
#include "WFCI/MessageCreators.h"

#include "WFCI/CMsgWFCAcceptNewFootControl.h"
#include "WFCI/CMsgWFCNewFootControlDetected.h"
#include "WFCI/CMsgWFCNewFootControlPedalPressed.h"
#include "WFCI/CMsgWFCRejectAllFeetControls.h"

namespace WFCI {

void registerMessageCreators()
{
    CMsgWFCNewFootControlDetected::registerCreator();
    CMsgWFCNewFootControlPedalPressed::registerCreator();
    CMsgWFCAcceptNewFootControl::registerCreator();
    CMsgWFCRejectAllFeetControls::registerCreator();
}

}  // namespace WFCI
