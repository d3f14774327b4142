/*
 * Builds the shared behaviour of script commands that move one value from an I/O point to a
 * session variable, or to a point from a variable or the command's own value. forwardToChildren
 * looks up the point ahead of execution; doExecute then checks it, moves the value and reports
 * either success or one failure.
 */
#include "IOPI/CIOPointCommand.h"

#include "IOPI/IAnalogInput.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/INumericIOPoint.h"
#include "IOPI/IOPCommandSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace IOPI {

namespace {

// The filter argument of an analog input's read.
constexpr std::uint16_t kAnalogReadMode = 1;

// These overloads give the point kinds one call form, so the template doExecute need not know that
// an analog read takes an extra argument.
bool readPoint(IAnalogInput& point, std::int32_t& value)
{
    return point.read(value, kAnalogReadMode);
}

bool readPoint(IDigitalInput& point, std::int32_t& value)
{
    return point.read(value);
}

bool readPoint(IMachinePosition& point, std::int32_t& value)
{
    return point.read(value);
}

}  // namespace

template <typename Point> void CIOPointCommand<Point>::forwardToChildren()
{
    resolvePoint(m_point, m_name, m_cast, m_open);
}

// A caller must return on false, since the failure has already been reported.
template <typename Point> bool CIOPointCommand<Point>::checkPoint()
{
    if (m_point != nullptr) {
        return true;
    }
    failOnPoint("Invalid");
    return false;
}

template <typename Point> void CIOPointCommand<Point>::failOnPoint(const char* text)
{
    // With kind "AnalogOutput", name "Valve" and text "Invalid" the line reads "Invalid
    // AnalogOutput Valve".
    failWith(std::string(text) + " " + m_kind + " " + m_name);
}

template <typename Point> void CIOPointCommand<Point>::failWith(const std::string& text)
{
    failWithText(*this, text, m_level);
}

template <typename Point> void CIOPointToVariableCommand<Point>::describe(SERI::ISerContext& context)
{
    // The name sits in a base that depends on Point, so it is reached through this->; a bare name
    // would not be looked up there.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", this->m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

template <typename Point> void CIOPointToVariableCommand<Point>::doExecute()
{
    if (!this->checkPoint()) {
        return;
    }
    std::int32_t value = 0;
    if (!readPoint(*this->m_point, value)) {
        this->failOnPoint("Cant read from");
        return;
    }
    // Set only after a good read: a failed one leaves the variable as it was.
    setSessionVariable(*this, m_variable, value);
    this->notifySuccessful();
}

template <typename Point> void CVariableToIOPointCommand<Point>::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", this->m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

template <typename Point> void CVariableToIOPointCommand<Point>::doExecute()
{
    if (!this->checkPoint()) {
        return;
    }
    std::int32_t value = 0;
    if (!readSessionInteger(*this, m_variable, value)) {
        // The trouble lies with the variable, so this line leaves out the point's kind and name.
        this->failWith("Context contains no variable: " + m_variable);
        return;
    }
    // The cast wraps a negative value: -1 reaches write as 4294967295.
    if (!this->m_point->write(static_cast<std::uint32_t>(value))) {
        this->failOnPoint("Value could not be set on");
        return;
    }
    this->notifySuccessful();
}

template <typename Point> void CIOPointSetValueCommand<Point>::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", this->m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
}

template <typename Point> void CIOPointSetValueCommand<Point>::doExecute()
{
    if (!this->checkPoint()) {
        return;
    }
    if (!this->m_point->write(static_cast<std::uint32_t>(m_value))) {
        this->failOnPoint("Value could not be set on");
        return;
    }
    this->notifySuccessful();
}

// The template bodies live in this source alone, so a new point kind needs its line here, or
// commands using it fail to link.
template class CIOPointCommand<IAnalogInput>;
template class CIOPointCommand<IAnalogOutput>;
template class CIOPointCommand<IDigitalInput>;
template class CIOPointCommand<IDigitalOutput>;
template class CIOPointCommand<IMachinePosition>;
template class CIOPointCommand<INumericIOPoint>;
template class CIOPointToVariableCommand<IAnalogInput>;
template class CIOPointToVariableCommand<IDigitalInput>;
template class CIOPointToVariableCommand<IMachinePosition>;
template class CVariableToIOPointCommand<IAnalogOutput>;
template class CVariableToIOPointCommand<IDigitalOutput>;
template class CIOPointSetValueCommand<IAnalogOutput>;
template class CIOPointSetValueCommand<IDigitalOutput>;

}  // namespace IOPI
