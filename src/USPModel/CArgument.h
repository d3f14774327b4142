// A named, typed, counted value: the inputs and results of edit commands.
#pragma once

#include "USPModel/ElementRefs.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace USP {

class CElementVector;

// Types: 1 bool, 2 double, 3 integer, 4 text, 5 element, 6 element vector
// (an own copy), 7 operand, 8 parameter. A getter of another type asserts
// and answers its member all the same.
class CArgument {
public:
    // m_type holds one of these numbers from construction on, and getType hands it out as a plain
    // integer.
    enum EType : std::int32_t {
        kBool = 1,
        kDouble = 2,
        kLong = 3,
        kText = 4,
        kElement = 5,
        kElementVector = 6,
        kOperand = 7,
        kParameter = 8,
    };

    CArgument(std::string name, std::string text);
    // Needed for string literals: without it a const char* would convert to bool, which C++
    // prefers over the conversion to std::string, and the text would become a bool argument. The
    // text must not be null.
    CArgument(std::string name, const char* text) : CArgument(std::move(name), std::string(text)) {}
    CArgument(std::string name, const CElementVector& elements);
    CArgument(std::string name, std::int32_t value);
    CArgument(std::string name, double value);
    CArgument(std::string name, CElementRef element);
    CArgument(std::string name, PARI::CParameterRef parameter);
    CArgument(std::string name, COperandRef operand);
    CArgument(std::string name, bool value);
    // Not copyable, as a copy would take over the reference count without having those users.
    CArgument(const CArgument&) = delete;
    CArgument& operator=(const CArgument&) = delete;
    virtual ~CArgument();

    void addRef();
    void release();
    std::uint16_t getRefCount() const { return m_refCount; }

    // The reference points into the argument and is valid only while the argument lives; the same
    // holds for the double, integer and text getters.
    const bool& getBool() const;
    const double& getDouble() const;
    AElement* getElement() const;
    CElementVector* getElementVector() const;
    const std::int32_t& getLong() const;
    IOperand* getOperand() const;
    PARI::CParameter* getParameter() const;
    const std::string& getText() const;

    const std::string& getName() const { return m_name; }
    std::int32_t getType() const { return m_type; }

private:
    // Leaves the value members at their defaults, for the public constructors to fill.
    CArgument(std::string name, EType type);
    void checkType(EType type, std::int32_t line) const;

    bool m_bool{false};
    double m_double{0.0};
    CElementRef m_element;
    std::int32_t m_long{0};
    std::string m_name;
    COperandRef m_operand;
    PARI::CParameterRef m_parameter;
    std::string m_text;
    std::int32_t m_type{kBool};
    // Starts at 0, so a new argument belongs to nobody until the first addRef, and a release
    // before that fails its check.
    std::uint16_t m_refCount{0};
    std::unique_ptr<CElementVector> m_elements;
};

using CArgumentRef = PARI::CCountedRef<CArgument>;

}  // namespace USP
