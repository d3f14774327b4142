#include "PARI/MessageCreators.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/CMsgPARSaveParameterSettings.h"

namespace PARI {

void registerMessageCreators()
{
    CMsgPARChangeParameter::registerCreator();
    CMsgPARClearParameterLayer::registerCreator();
    CMsgPARParameterChanged::registerCreator();
    CMsgPARResetParameterToFactory::registerCreator();
    CMsgPARSaveParameterSettings::registerCreator();
}

}  // namespace PARI
