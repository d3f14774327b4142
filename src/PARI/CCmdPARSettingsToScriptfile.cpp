#include "PARI/CCmdPARSettingsToScriptfile.h"

#include "PARI/CCmdPARChangeParameter.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParamInfo.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CCmdComposite.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/ISerContext.h"

namespace PARI {

namespace {

// Attribute 1: the value is persisted with its parameter set.
constexpr std::uint32_t kPersisted = 1;

// The change request of one saved setting, written as the command it is.
class CSavedSetting : public CCmdPARChangeParameter {
public:
    CSavedSetting(std::int32_t id, const CVariant& value)
    {
        m_id = id;
        m_paramName = CParamInfo::getName(id);
        m_paramValue = CVariantRef(value.clone());
    }
};

}  // namespace

void CCmdPARSettingsToScriptfile::describe(SERI::ISerContext& context)
{
    CCmdPARParametersToTextfile::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("AppScope", m_appScope));
}

bool CCmdPARSettingsToScriptfile::isSavedSetting(std::int32_t id, std::uint32_t scopes)
{
    const std::uint32_t attributes = CParamInfo::getAttributes(id);
    return (attributes & kPersisted) != 0 && (attributes & scopes) != 0 && countChangeParameterReceivers(id) > 0;
}

std::string CCmdPARSettingsToScriptfile::makeScript(std::uint32_t scopes)
{
    CMDI::CCmdComposite script;
    for (std::size_t position = 0; position < CParamInfo::getCount(); ++position) {
        const std::int32_t id = CParamInfo::getId(CParamInfo::getNameAt(position));
        if (!isSavedSetting(id, scopes)) {
            continue;
        }
        const CParameterRef parameter = CCurrentValueTable::getInstance().get(id);
        if (isParameterValueSet(parameter)) {
            script.addCommand(new CSavedSetting(id, *parameter->getValue(kLayerTemp, true)));
        }
    }
    std::string text;
    {
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLENVStreamer out(writer);
        out.streamComplexType(script);
    }
    return "<root>" + text + "</root>\r\n";
}

}  // namespace PARI
