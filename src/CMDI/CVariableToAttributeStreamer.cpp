#include "CMDI/CVariableToAttributeStreamer.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "CMDI/NumericConversions.h"
#include "SERI/ISimpleAttribute.h"

namespace CMDI {

CVariableToAttributeStreamer::CVariableToAttributeStreamer(ICmd& command) : m_command(&command), m_context(*this)
{
}

bool CVariableToAttributeStreamer::copy(SERI::ISimpleAttribute& attribute)
{
    m_errorText.clear();
    m_done = false;
    CCmdSession* session = m_command->getSession();
    CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    if (variables != nullptr && variables->getVariable(attribute.getAlias(), m_value)) {
        attribute.read(*this);
    } else {
        m_errorText = "Variable: " + attribute.getAlias() + " for Attribute: " + attribute.getName() + " not found";
    }
    return m_done;
}

SERI::IInputStreamer& CVariableToAttributeStreamer::refuse(const char* text)
{
    m_errorText = text;
    return *this;
}

SERI::IInputStreamer& CVariableToAttributeStreamer::done()
{
    m_done = true;
    return *this;
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readChar(char& value)
{
    value = static_cast<char>(static_cast<std::uint32_t>(toInt32(m_value)) & 0xFFU);
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readByteArray(BTI::CByteArray& /*value*/)
{
    return refuse("CByteArray not supported");
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readFloat(float& value)
{
    value = static_cast<float>(m_value);
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readUShort(std::uint16_t& value)
{
    value = static_cast<std::uint16_t>(static_cast<std::uint32_t>(toInt32(m_value)) & 0xFFFFU);
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readULong(std::uint32_t& value)
{
    value = toUInt32(m_value);
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readString(std::string& /*value*/)
{
    return refuse("String not supported");
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readShort(std::int16_t& value)
{
    value = static_cast<std::int16_t>(static_cast<std::uint32_t>(toInt32(m_value)) & 0xFFFFU);
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readLong(std::int32_t& value)
{
    value = toInt32(m_value);
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readDouble(double& value)
{
    value = m_value;
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readUChar(std::uint8_t& value)
{
    value = static_cast<std::uint8_t>(static_cast<std::uint32_t>(toInt32(m_value)) & 0xFFU);
    return done();
}

SERI::IInputStreamer& CVariableToAttributeStreamer::readBool(bool& value)
{
    value = m_value != 0.0;
    return done();
}

void CVariableToAttributeStreamer::readComplexAttribute(SERI::CComplexAttribute& /*attribute*/)
{
    refuse("CComplexAttribute not supported");
}

void CVariableToAttributeStreamer::readCollection(SERI::ICollectionAttribute& /*collection*/)
{
    refuse("ICollectionAttribute not supported");
}

void CVariableToAttributeStreamer::readSimpleAttribute(SERI::ISimpleAttribute& attribute)
{
    attribute.read(*this);
}

void CVariableToAttributeStreamer::readComplexType(SERI::IComplexType& /*object*/)
{
    refuse("ComplexType not supported");
}

std::int32_t CVariableToAttributeStreamer::readRaw(void* /*buffer*/, std::int32_t /*length*/)
{
    return 0;
}

}  // namespace CMDI
