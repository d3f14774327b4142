// One typed attribute of an expression in the network file: a type name and a value text.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace PFE {

// Type is "Float", "UnsignedInteger", "String", "Text" or "Reference". The
// texts come from the network file, so a getter used on the wrong type
// writes an Error line (naming `owner`) and converts the Value anyway.
class CAttribute : public SERI::IComplexType {
public:
    CAttribute() = default;
    CAttribute(std::string type, std::string value) : m_type(std::move(type)), m_value(std::move(value)) {}

    const char* getClassName() const override { return "Attribute"; }
    // "Type", "Value".
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // A decimal floating-point text with a point; no number gives 0.0.
    double getFloat(const std::string& owner = {}) const;
    // The Value as it is ("String", "Text", "Reference").
    const std::string& getText(const std::string& owner = {}) const;
    // A signed decimal integer text taken as 32 bits; no number gives 0.
    std::uint32_t getUnsigned(const std::string& owner = {}) const;

    const std::string& getType() const { return m_type; }
    const std::string& getValue() const { return m_value; }

private:
    void checkType(const std::string& owner, const char* wanted, bool matches) const;

    std::uint16_t m_objectId{1};
    std::string m_type;
    std::string m_value;
};

}  // namespace PFE
