/*
 * Registers the creators of four messages and the click command; each function must run before
 * anything it registers is created by name.
 */
#include "PDCI/MessageCreators.h"

#include "PDCI/CCmdPDCClick.h"
#include "PDCI/CMsgPDCCalibrationDone.h"
#include "PDCI/CMsgPDCCalibrationResult.h"
#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "PDCI/CMsgPDCSetCalibrationPoint.h"
#include "CMDI/ICmdFactory.h"

namespace PDCI {

void registerMessageCreators()
{
    CMsgPDCPointingStateChanged::registerCreator();
    CMsgPDCSetCalibrationPoint::registerCreator();
    CMsgPDCCalibrationResult::registerCreator();
    CMsgPDCCalibrationDone::registerCreator();
}

void registerCommandCreators()
{
    // Commands register through a template rather than a member of their own class.
    CMDI::registerCommand<CCmdPDCClick>();
}

}  // namespace PDCI
