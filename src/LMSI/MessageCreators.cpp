#include "LMSI/MessageCreators.h"

#include "LMSI/CMsgLMSActivate.h"
#include "LMSI/CMsgLMSValueChanged.h"

namespace LMSI {

void registerMessageCreators()
{
    CMsgLMSActivate::registerCreator();
    CMsgLMSValueChanged::registerCreator();
}

}  // namespace LMSI
