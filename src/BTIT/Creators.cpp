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
    CMDI::ICmdFactory::getInstance().registerCreator(CCmdBTITPerformancetest::kClassName,
                                                     &CMDI::createCommand<CCmdBTITPerformancetest>);
}

}  // namespace BTIT
