/*
 * Copies the value of one attribute into a session variable by letting the attribute write itself
 * to this streamer. The write call it picks ends in store, which sets the variable, or in refuse,
 * which leaves an error text.
 */
#include "CMDI/CAttributeToVariableStreamer.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "SERI/ISimpleAttribute.h"

namespace CMDI {

CAttributeToVariableStreamer::CAttributeToVariableStreamer(ICmd& command) : m_command(&command), m_context(*this)
{
}

bool CAttributeToVariableStreamer::copy(SERI::ISimpleAttribute& attribute)
{
    m_errorText.clear();
    // Reset for each copy, so an attribute that writes nothing counts as failed.
    m_done = false;
    m_name = attribute.getAlias();
    if (m_name.empty()) {
        m_errorText = std::string("Variable for Attribute: ") + attribute.getName() + " not found";
        return false;
    }
    attribute.write(*this);
    return m_done;
}

// A nested attribute is stored under the alias that copy() took from the outer one.
void CAttributeToVariableStreamer::writeSimpleAttribute(SERI::ISimpleAttribute& attribute)
{
    attribute.write(*this);
}

SERI::IOutputStreamer& CAttributeToVariableStreamer::store(double value)
{
    CCmdSession* session = m_command->getSession();
    // A command without a session has nowhere to put the value; m_done stays false and copy()
    // reports the failure.
    if (session == nullptr) {
        m_errorText = "Variable for Attribute: " + m_name + " not found";
        return *this;
    }
    session->getVariableContext(true)->setVariable(m_name, value);
    m_done = true;
    return *this;
}

SERI::IOutputStreamer& CAttributeToVariableStreamer::refuse(const char* text)
{
    m_errorText = text;
    return *this;
}

}  // namespace CMDI
