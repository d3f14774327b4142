#include "UICSrc/CServiceAccessConfiguration.h"

#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

namespace UICSrc {

void CServiceAccessConfiguration::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("AccessCode", m_accessCode));
}

std::string CServiceAccessConfiguration::loadAccessCode()
{
    CServiceAccessConfiguration configuration;
    PLAI::IPersistenceMGR* const persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(&configuration) || configuration.m_accessCode.empty()) {
        TCSI::trace(TCSI::Channel::UICSrc, TCSI::kWarning, TCSI::kProcessing,
                    "No service access code configured (UICSrc_ServiceAccess): the guarded service functions stay "
                    "closed");
        return {};
    }
    return configuration.m_accessCode;
}

}  // namespace UICSrc
