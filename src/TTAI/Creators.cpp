/*
 * Registers the module's message classes and script commands so that they can be created through
 * their factories. The two functions do not call each other, so start-up code that needs both
 * kinds has to call both.
 */
#include "TTAI/Creators.h"

#include "TTAI/CCmdTTASetThreadTension.h"
#include "TTAI/CCmdTTAStepperMoveToPosition.h"
#include "TTAI/CCmdTTAStepperMoveToVariable.h"
#include "TTAI/CCmdTTAStepperPopPosition.h"
#include "TTAI/CCmdTTAStepperPushPosition.h"
#include "TTAI/CMsgTTAResetNoTension.h"
#include "TTAI/CMsgTTASetApparatusMode.h"
#include "TTAI/CMsgTTASetNoTension.h"
#include "TTAI/CMsgTTASetTension.h"
#include "TTAI/CMsgTTAStepperCalibrate.h"
#include "TTAI/CMsgTTAStepperMoveToPosition.h"
#include "TTAI/CMsgTTAStepperMoveToRegulatorPosition.h"
#include "TTAI/CMsgTTAStepperMoveToTension.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "TTAI/CMsgTTAStepperStrategy.h"
#include "CMDI/ICmdFactory.h"

namespace TTAI {

// Each message is registered through a static call on its own class. A message class added to the
// module needs its own line here, as the list is written by hand.
void registerMessageCreators()
{
    CMsgTTAStepperStateChanged::registerCreator();
    CMsgTTAStepperMoveToPosition::registerCreator();
    CMsgTTASetTension::registerCreator();
    CMsgTTASetNoTension::registerCreator();
    CMsgTTAResetNoTension::registerCreator();
    CMsgTTAStepperCalibrate::registerCreator();
    CMsgTTAStepperMoveToRegulatorPosition::registerCreator();
    CMsgTTAStepperMoveToTension::registerCreator();
    CMsgTTAStepperStrategy::registerCreator();
    CMsgTTASetApparatusMode::registerCreator();
}

// Commands go through a CMDI template that takes the class as its argument, so there is no name at
// this place to keep in step with the class.
void registerCommandCreators()
{
    CMDI::registerCommand<CCmdTTAStepperMoveToPosition>();
    CMDI::registerCommand<CCmdTTAStepperMoveToVariable>();
    CMDI::registerCommand<CCmdTTAStepperPushPosition>();
    CMDI::registerCommand<CCmdTTAStepperPopPosition>();
    CMDI::registerCommand<CCmdTTASetThreadTension>();
}

}  // namespace TTAI
