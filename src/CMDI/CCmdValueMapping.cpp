#include "CMDI/CCmdValueMapping.h"

#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

namespace CMDI {

void CCmdValueMapping::CValueMappingContext::remove(const std::string& name, const CCmdValueMapping* mapping)
{
    const auto found = m_mappings.find(name);
    if (found != m_mappings.end() && (mapping == nullptr || found->second == mapping)) {
        m_mappings.erase(found);
    }
}

CCmdValueMapping* CCmdValueMapping::CValueMappingContext::find(const std::string& name) const
{
    const auto found = m_mappings.find(name);
    return found != m_mappings.end() ? found->second : nullptr;
}

CCmdValueMapping::~CCmdValueMapping()
{
    // Commands are destroyed before their session: no entry may outlive us.
    if (getSession() != nullptr) {
        if (auto* mappings = getSession()->findContext<CValueMappingContext>()) {
            mappings->remove(m_name, this);
        }
    }
}

SERI::IInputStreamer& CCmdValueMapping::read(SERI::IInputStreamer& in)
{
    ICmd::read(in);
    m_table.clear();
    std::int32_t size = 0;
    SERI::CSimpleAttribute sizeAttribute("Size", size);
    in.streamSimpleAttribute(sizeAttribute);
    for (std::int32_t i = 0; i < size && in.isGood(); ++i) {
        double key = 0.0;
        double value = 0.0;
        SERI::CSimpleAttribute keyAttribute("Key", key);
        SERI::CSimpleAttribute valueAttribute("Value", value);
        in.streamSimpleAttribute(keyAttribute);
        in.streamSimpleAttribute(valueAttribute);
        if (in.isGood()) {
            m_table[key] = value;
        }
    }
    return in;
}

SERI::IOutputStreamer& CCmdValueMapping::write(SERI::IOutputStreamer& out)
{
    ICmd::write(out);
    auto size = static_cast<std::int32_t>(m_table.size());
    SERI::CSimpleAttribute sizeAttribute("Size", size);
    out.streamSimpleAttribute(sizeAttribute);
    for (const auto& [tableKey, tableValue] : m_table) {
        double key = tableKey;
        double value = tableValue;
        SERI::CSimpleAttribute keyAttribute("Key", key);
        SERI::CSimpleAttribute valueAttribute("Value", value);
        out.streamSimpleAttribute(keyAttribute);
        out.streamSimpleAttribute(valueAttribute);
    }
    return out;
}

void CCmdValueMapping::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Type", m_type));
}

void CCmdValueMapping::doExecute()
{
    auto* mappings = getSession()->findContext<CValueMappingContext>();
    if (mappings == nullptr) {
        mappings = new CValueMappingContext();
        getSession()->addContext(mappings);
    }
    mappings->enter(m_name, this);
    notifySuccessful();
}

bool CCmdValueMapping::map(double key, double& value) const
{
    const auto found = m_table.find(key);
    if (found == m_table.end()) {
        return false;
    }
    value = found->second;
    return true;
}

void CCmdValueMapping::onCancel()
{
    if (auto* mappings = getSession() != nullptr ? getSession()->findContext<CValueMappingContext>() : nullptr) {
        mappings->remove(m_name, nullptr);
    }
}

}  // namespace CMDI
