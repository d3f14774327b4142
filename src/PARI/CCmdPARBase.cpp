#include "PARI/CCmdPARBase.h"

#include "PARI/COutsideParameterValue.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariantStreamer.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/TraceTypes.h"

#include <utility>

namespace PARI {

CCmdPARBase::CCmdPARBase(EResolve resolve, EWriteName writeName) : m_resolve(resolve), m_writeName(writeName)
{
}

SERI::IInputStreamer& CCmdPARBase::read(SERI::IInputStreamer& in)
{
    CMDI::ICmd::read(in);
    resolveName();
    return in;
}

SERI::IOutputStreamer& CCmdPARBase::write(SERI::IOutputStreamer& out)
{
    if (m_writeName == EWriteName::kAsRead) {
        return CMDI::ICmd::write(out);
    }
    if (isResolved() || m_writeName == EWriteName::kIdName) {
        m_paramName = CParamInfo::getName(m_id);
        return CMDI::ICmd::write(out);
    }
    // An example of the command's form; the command itself stays as it is.
    std::string name = std::exchange(m_paramName, kExampleName);
    const bool exampleValue = m_writeName == EWriteName::kKeyNameWithValue && m_paramValue.isNull();
    if (exampleValue) {
        m_paramValue.reset(new CVariant(kExampleValue));
    }
    CMDI::ICmd::write(out);
    m_paramName = std::move(name);
    if (exampleValue) {
        m_paramValue.reset();
    }
    return out;
}

void CCmdPARBase::describeParamName(SERI::ISerContext& context, const char* name)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute(name, m_paramName));
}

void CCmdPARBase::describeVariant(SERI::ISerContext& context, const char* name, CVariantRef& slot)
{
    CVariant::CStreamer streamer(slot);
    context.streamComplexAttribute(SERI::CComplexAttribute(name, streamer));
}

void CCmdPARBase::resolveName()
{
    switch (m_resolve) {
    case EResolve::kNone:
        return;
    case EResolve::kSilent:
        m_id = CParamInfo::getId(m_paramName);
        return;
    case EResolve::kReported:
        m_id = CParamInfo::getId(m_paramName);
        if (m_id < 0) {
            // Before it is attached a command has no session to trace on.
            const TCSI::CTraceChannel& channel = getTraceChannel();
            if (channel.isEnabled(TCSI::kError)) {
                TCSI::trace(channel, TCSI::kError, TCSI::kDefault,
                            std::string(getClassName()) + ": Invalid ParamName: " + m_paramName);
            }
        }
        return;
    case EResolve::kLayered: {
        std::int16_t id = -1;
        parseParameterName(m_paramName, id, m_layer);
        m_id = id;
        return;
    }
    }
}

void CCmdPARBase::failWithName(const std::string& text)
{
    traceText(text + m_paramName, TCSI::kError);
    notifyFailed();
}

TCSI::COutsideDoor& CCmdPARBase::getScriptDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::PARI, "Script parameter change");
    return door;
}

CVariantRef CCmdPARBase::admitValue(const CVariant* value) const
{
    return COutsideParameterValue::admit(getScriptDoor(), m_id, value);
}

CVariantRef CCmdPARBase::admitNumber(double number) const
{
    return COutsideParameterValue::admitNumber(getScriptDoor(), m_id, number);
}

CParameterRef CCmdPARBase::admitParameter(const CParameter& parameter) const
{
    return COutsideParameterValue::admitParameter(getScriptDoor(), parameter);
}

CMDI::CCmdSession::CVariableContext* CCmdPARBase::getVariables(bool create) const
{
    CMDI::CCmdSession* session = getSession();
    return session != nullptr ? session->getVariableContext(create) : nullptr;
}

}  // namespace PARI
