/*
 * Maps a stored class name to a new object of the matching class, comparing the whole name with
 * case; a null or unknown name is traced and yields null.
 */
#include "EMMCmd/CFSStrategyFactory.h"

#include "EMMCmd/CCalculateThreadTension.h"
#include "EMMCmd/CThreadTensionStrategy.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstring>
#include <string>

namespace EMMStrategiesNG {

CFSStrategyFactory& CFSStrategyFactory::getInstance()
{
    // Initialisation of a local static is thread-safe, and since the object is never destroyed, it
    // stays usable during static destruction.
    static CFSStrategyFactory* instance = new CFSStrategyFactory();
    return *instance;
}

SERI::IComplexType* CFSStrategyFactory::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, CCalculateThreadTension::kClassName) == 0) {
        return new CCalculateThreadTension();
    }
    if (className != nullptr && std::strcmp(className, CThreadTensionStrategy::kClassName) == 0) {
        return new CThreadTensionStrategy();
    }
    TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kError, TCSI::kDefault,
                std::string("CFSStrategyFactory: unknown class ") + (className != nullptr ? className : "(none)"));
    return nullptr;
}

}  // namespace EMMStrategiesNG
