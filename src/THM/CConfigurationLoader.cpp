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
        m_problems.push_back(std::string("class '") + (className != nullptr ? className : "") + "' is no " +
                             CConfigurationItem::kClassName + ", its entry is skipped");
        // Read like an item, so that the entries after it are read as well,
        // and marked as not from the file, so that `dropSkippedEntries` finds it.
        return new CConfigurationItem(0, 0, CConfigurationItem::kDefaultEventQueueSize, false);
    }
    return new CConfigurationItem(0, 0, CConfigurationItem::kDefaultEventQueueSize, true);
}

void CConfigurationLoader::dropSkippedEntries()
{
    std::erase_if(m_configuration, [](const auto& entry) { return !entry.second->isFromFile(); });
}

}  // namespace THM
