#include "CCV/CCVToolLoader.h"

#include "CCV/ParameterValues.h"
#include "PARI/CParamSetPacker.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace CCV {

CCVToolLoader::CCVToolLoader(std::int32_t watchedId, std::string keyPrefix, std::string failureText)
    : m_watchedId(watchedId), m_keyPrefix(std::move(keyPrefix)), m_failureText(std::move(failureText))
{
    setListening(m_watchedId, true);
}

CCVToolLoader::~CCVToolLoader() = default;

void CCVToolLoader::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    const PARI::CVariant* value = getEffectiveValue(parameter);
    if (value == nullptr || parameter->getId() != m_watchedId) {
        return;
    }
    // A name that is not a string (a damaged set) names no tool.
    if (!value->isString()) {
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault,
                    m_failureText + m_keyPrefix + " (the tool name is no string)");
        return;
    }
    loadParameters(value->getString());
}

bool CCVToolLoader::loadParameters(const std::string& toolName)
{
    const std::string key = m_keyPrefix + toolName;
    m_container = std::make_unique<PARI::CParamSetPacker>(key);
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(m_container.get());
    if (!loaded) {
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault, m_failureText + key);
        return false;
    }
    sendMsgPARParameterChanged(m_container->getSet());
    return true;
}

}  // namespace CCV
