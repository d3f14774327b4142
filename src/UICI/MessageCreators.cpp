#include "UICI/MessageCreators.h"

#include "UICI/CMsgUICSimEncoderValueChanged.h"
#include "UICI/CMsgUICSimKeyStateChanged.h"

namespace UICI {

void registerMessageCreators()
{
    CMsgUICSimKeyStateChanged::registerCreator();
    CMsgUICSimEncoderValueChanged::registerCreator();
}

}  // namespace UICI
