/*
 * Makes the test-response check known to the command factory.
 */
#include "SRCI/CommandCreators.h"

#include "SRCI/CCmdSRCCheckTestResponse.h"

#include "CMDI/ICmdFactory.h"

namespace SRCI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdSRCCheckTestResponse>();
}

}  // namespace SRCI
