#include "BTIT/Creators.h"

#include "BTIT/CCmdBTITPerformancetest.h"
#include "BTIT/CMsgBTITPerformancetest.h"
#include "BTIT/CMsgBTITSchneeflockenkurve.h"
#include "CMDI/ICmdFactory.h"

namespace BTIT {

void registerCreators()
{
    CMsgBTITPerformancetest::registerCreator();
    CMsgBTITSchneeflockenkurve::registerCreator();
    CMDI::registerCommand<CCmdBTITPerformancetest>();
}

}  // namespace BTIT
