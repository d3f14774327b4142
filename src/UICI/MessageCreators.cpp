/*
 * Calls registerCreator once for each message class included here, keeps no state and looks at no
 * result. A new message class of this component needs both its include and its call added here.
 */
#include "UICI/MessageCreators.h"

#include "UICI/CMsgUICInput.h"
#include "UICI/CMsgUICInspect.h"
#include "UICI/CMsgUICInspected.h"
#include "UICI/CMsgUICMessageBoxClose.h"
#include "UICI/CMsgUICMessageBoxResult.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/CMsgUICSimEncoderValueChanged.h"
#include "UICI/CMsgUICSimKeyStateChanged.h"

namespace UICI {

void registerMessageCreators()
{
    CMsgUICSimKeyStateChanged::registerCreator();
    CMsgUICSimEncoderValueChanged::registerCreator();
    CMsgUICInput::registerCreator();
    CMsgUICMessageBoxShow::registerCreator();
    CMsgUICMessageBoxResult::registerCreator();
    CMsgUICMessageBoxClose::registerCreator();
    CMsgUICInspect::registerCreator();
    CMsgUICInspected::registerCreator();
}

}  // namespace UICI
