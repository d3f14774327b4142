/*
 * Registers the creators of this namespace in two separate steps, one for messages and one for the
 * script command.
 */
#include "NBCI/Creators.h"

#include "NBCI/CCmdNBCState.h"
#include "NBCI/CMsgNBCEnableDeclutch.h"
#include "NBCI/CMsgNBCSetBastingMagnet.h"
#include "NBCI/CMsgNBCSetNeedleBarClutch.h"
#include "NBCI/CMsgNBCStateChanged.h"
#include "CMDI/ICmdFactory.h"

namespace NBCI {

// A new message class that scripts shall make by name needs a line here.
void registerMessageCreators()
{
    CMsgNBCSetNeedleBarClutch::registerCreator();
    CMsgNBCStateChanged::registerCreator();
    CMsgNBCEnableDeclutch::registerCreator();
    CMsgNBCSetBastingMagnet::registerCreator();
}

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdNBCState>();
}

}  // namespace NBCI
