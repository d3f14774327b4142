#include "THM/CConfigurationLoader.h"

#include "THM/CConfigurationItem.h"
#include "SERI/CComplexMap.h"
#include "SERI/ISerContext.h"

#include <cstring>

namespace THM {

CConfigurationLoader::CConfigurationLoader(ConfigurationMap& configuration) : m_configuration(configuration)
{
}

void CConfigurationLoader::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexMap("SubsystemConfiguration", m_configuration, this));
}

SERI::IComplexType* CConfigurationLoader::create(const char* className)
{
    if (className == nullptr || std::strcmp(className, CConfigurationItem::kClassName) != 0) {
        return nullptr;
    }
    return new CConfigurationItem(0, 0, CConfigurationItem::kDefaultEventQueueSize, true);
}

}  // namespace THM
