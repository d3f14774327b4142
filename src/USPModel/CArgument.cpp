/*
 * Holds one named value of a fixed type and counts its users. The public constructors go through
 * the private one, which sets name and type, and then fill the one member that belongs to the
 * type. Getters check the type before answering, and release deletes the object with its last
 * reference.
 */
#include "USPModel/CArgument.h"

#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"
#include "USPModel/IOperand.h"
#include "TCSI/Assert.h"

#include <limits>
#include <utility>

namespace USP {

namespace {

constexpr const char* kCArgumentSource = "CArgument";

}  // namespace

CArgument::CArgument(std::string name, EType type) : m_name(std::move(name)), m_type(type)
{
}

CArgument::CArgument(std::string name, std::string text) : CArgument(std::move(name), kText)
{
    m_text = std::move(text);
}

CArgument::CArgument(std::string name, const CElementVector& elements) : CArgument(std::move(name), kElementVector)
{
    // Copies the vector, so replacing or removing entries in the caller's vector later does not
    // change the argument.
    m_elements = std::make_unique<CElementVector>(elements);
}

CArgument::CArgument(std::string name, std::int32_t value) : CArgument(std::move(name), kLong)
{
    m_long = value;
}

CArgument::CArgument(std::string name, double value) : CArgument(std::move(name), kDouble)
{
    m_double = value;
}

CArgument::CArgument(std::string name, CElementRef element) : CArgument(std::move(name), kElement)
{
    m_element = std::move(element);
}

CArgument::CArgument(std::string name, PARI::CParameterRef parameter) : CArgument(std::move(name), kParameter)
{
    m_parameter = std::move(parameter);
}

CArgument::CArgument(std::string name, COperandRef operand) : CArgument(std::move(name), kOperand)
{
    m_operand = std::move(operand);
}

CArgument::CArgument(std::string name, bool value) : CArgument(std::move(name), kBool)
{
    m_bool = value;
}

// Defined here, where CElementVector is a complete type, because the unique_ptr member needs that
// to delete it.
CArgument::~CArgument() = default;

void CArgument::addRef()
{
    // At 65535 the count is left alone, since one more would wrap it to 0.
    if (!VXK_CHECK(m_refCount < std::numeric_limits<std::uint16_t>::max(), kCArgumentSource, 134)) {
        return;
    }
    ++m_refCount;
}

void CArgument::release()
{
    if (!VXK_CHECK(m_refCount > 0, kCArgumentSource, 253)) {
        return;
    }
    if (--m_refCount == 0) {
        // The object must come from new, and nothing may touch a member after this.
        delete this;
    }
}

void CArgument::checkType(EType type, std::int32_t line) const
{
    // The outcome is not returned, so the getters go on to their member after a mismatch.
    VXK_CHECK(m_type == type, kCArgumentSource, line);
}

const bool& CArgument::getBool() const
{
    checkType(kBool, 157);
    return m_bool;
}

const double& CArgument::getDouble() const
{
    checkType(kDouble, 167);
    return m_double;
}

AElement* CArgument::getElement() const
{
    checkType(kElement, 177);
    return m_element.get();
}

CElementVector* CArgument::getElementVector() const
{
    checkType(kElementVector, 192);
    return m_elements.get();
}

const std::int32_t& CArgument::getLong() const
{
    checkType(kLong, 202);
    return m_long;
}

IOperand* CArgument::getOperand() const
{
    checkType(kOperand, 212);
    return m_operand.get();
}

PARI::CParameter* CArgument::getParameter() const
{
    checkType(kParameter, 227);
    return m_parameter.get();
}

const std::string& CArgument::getText() const
{
    checkType(kText, 242);
    return m_text;
}

}  // namespace USP
