#include "CMDI/ICmdFactory.h"

#include "CMDI/ICmd.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace CMDI {

ICmdFactory& ICmdFactory::getInstance()
{
    static ICmdFactory factory;
    return factory;
}

void ICmdFactory::registerCreator(const std::string& className, Creator creator)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_creators[className] = creator;
}

bool ICmdFactory::hasCreator(const std::string& className)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_creators.count(className) != 0;
}

SERI::IComplexType* ICmdFactory::create(const char* className)
{
    return createCommand(className);
}

ICmd* ICmdFactory::createCommand(const char* className)
{
    const std::string name = className != nullptr ? className : "";
    Creator creator = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_creators.find(name);
        if (found != m_creators.end()) {
            creator = found->second;
        }
    }
    if (creator != nullptr) {
        return creator();
    }
    TCSI::trace(TCSI::Channel::CMDI, TCSI::kError, TCSI::kDefault,
                "CMDI::ICmdFactory: no class creator registered for class: " + name);
    return nullptr;
}

}  // namespace CMDI
