/*
 * Gives the global factory a creator for each ramp strategy type, skipping class names that have
 * one, so repeated calls are harmless.
 */
#include "RampTestSupport.h"

#include "IOPI/RampStrategyTypes.h"
#include "SERI/CGlobalFactory.h"

namespace hwiotest {

void registerRampTypes()
{
    for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
        if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
}

}  // namespace hwiotest
