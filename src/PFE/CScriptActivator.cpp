#include "PFE/CScriptActivator.h"

#include "PFE/CScriptActivation.h"
#include "SERI/CComplexCollection.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cstring>
#include <string>

namespace PFE {

CScriptActivator::CScriptActivator() = default;

CScriptActivator::~CScriptActivator() = default;

void CScriptActivator::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection("ScriptActivations", m_activations, this));
}

SERI::IComplexType* CScriptActivator::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, "PFE_ScriptActivation") == 0) {
        return new CScriptActivation();
    }
    TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                std::string("CScriptActivator: no script activation of class '") +
                    (className != nullptr ? className : "") + "'");
    return nullptr;
}

CScriptActivator::CScriptActivation* CScriptActivator::getActivation(std::size_t index) const
{
    return index < m_activations.size() ? m_activations[index].get() : nullptr;
}

}  // namespace PFE
