// The frames the I/O point script commands share: one point named by "Name", read into a variable or written.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IAnalogInput;
class IAnalogOutput;
class IDigitalInput;
class IDigitalOutput;
class IIOPoint;
class IMachinePosition;
class INumericIOPoint;

// One point named by "Name", found once before the script runs (cast to
// `Point`; opened unless the command says otherwise). The command's failure
// lines name the point's kind ("Invalid <kind> <name>" when there is no such
// point) and come at the command's level.
template <typename Point> class CIOPointCommand : public CMDI::ICmd {
public:
    using Cast = Point* (*)(IIOPoint*);

    void forwardToChildren() override;

protected:
    CIOPointCommand(const char* kind, Cast cast, std::int32_t level, bool open = true)
        : m_kind(kind), m_cast(cast), m_level(level), m_open(open)
    {
    }

    // False, after the command failed, when there is no point.
    bool checkPoint();
    // "<text> <kind> <name>" at the command's level, then the command fails.
    void failOnPoint(const char* text);
    // `text` at the command's level, then the command fails.
    void failWith(const std::string& text);

    std::string m_name;
    Point* m_point{nullptr};

private:
    const char* m_kind;
    Cast m_cast;
    std::int32_t m_level;
    bool m_open;
};

// "Name" names the input, "Variable" the session variable that gets the
// value read ("Cant read from <kind> <name>" when the read fails).
template <typename Point> class CIOPointToVariableCommand : public CIOPointCommand<Point> {
public:
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    using CIOPointCommand<Point>::CIOPointCommand;

private:
    std::string m_variable;
};

// "Name" names the output, "Variable" the session variable whose value is
// written ("Context contains no variable: <variable>" without it, "Value
// could not be set on <kind> <name>" when the write fails).
template <typename Point> class CVariableToIOPointCommand : public CIOPointCommand<Point> {
public:
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    using CIOPointCommand<Point>::CIOPointCommand;

private:
    std::string m_variable;
};

// "Name" names the output; "Value" is written ("Value could not be set on
// <kind> <name>" when the write fails).
template <typename Point> class CIOPointSetValueCommand : public CIOPointCommand<Point> {
public:
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    using CIOPointCommand<Point>::CIOPointCommand;

private:
    std::int32_t m_value{0};
};

// The point kinds the commands use; the members are built in the source file.
extern template class CIOPointCommand<IAnalogInput>;
extern template class CIOPointCommand<IAnalogOutput>;
extern template class CIOPointCommand<IDigitalInput>;
extern template class CIOPointCommand<IDigitalOutput>;
extern template class CIOPointCommand<IMachinePosition>;
extern template class CIOPointCommand<INumericIOPoint>;
extern template class CIOPointToVariableCommand<IAnalogInput>;
extern template class CIOPointToVariableCommand<IDigitalInput>;
extern template class CIOPointToVariableCommand<IMachinePosition>;
extern template class CVariableToIOPointCommand<IAnalogOutput>;
extern template class CVariableToIOPointCommand<IDigitalOutput>;
extern template class CIOPointSetValueCommand<IAnalogOutput>;
extern template class CIOPointSetValueCommand<IDigitalOutput>;

}  // namespace IOPI
