// Fills one aliased attribute of a command from the session variable its alias names.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/IInputStreamer.h"

#include <cstdint>
#include <string>

namespace CMDI {

class ICmd;

// Numbers take the variable's value converted to their width: 32-bit signed
// and unsigned saturate, the 8- and 16-bit widths keep the low bits of the
// 32-bit value, bool is "not 0", fixed point is value × 2048. Texts, byte
// arrays and objects cannot take a variable: an error text instead.
class CVariableToAttributeStreamer : public SERI::IInputStreamer {
public:
    explicit CVariableToAttributeStreamer(ICmd& command);

    // Whether the attribute received its variable; otherwise `getErrorText`.
    bool copy(SERI::ISimpleAttribute& attribute);
    const std::string& getErrorText() const { return m_errorText; }

    void endObject(SERI::ISerContext& /*context*/) override {}
    SERI::ISerContext& beginObject() override { return m_context; }
    std::int32_t getPosition() const override { return 0; }
    bool isGood() const override { return getState() == SERI::kStateGood; }
    void seek(std::int32_t /*position*/) override {}

    IInputStreamer& readChar(char& value) override;
    IInputStreamer& readByteArray(BTI::CByteArray& value) override;
    IInputStreamer& readFloat(float& value) override;
    IInputStreamer& readUShort(std::uint16_t& value) override;
    IInputStreamer& readULong(std::uint32_t& value) override;
    IInputStreamer& readString(std::string& value) override;
    IInputStreamer& readShort(std::int16_t& value) override;
    IInputStreamer& readLong(std::int32_t& value) override;
    IInputStreamer& readDouble(double& value) override;
    IInputStreamer& readUChar(std::uint8_t& value) override;
    IInputStreamer& readBool(bool& value) override;
    void readComplexAttribute(SERI::CComplexAttribute& attribute) override;
    void readCollection(SERI::ICollectionAttribute& collection) override;
    void readSimpleAttribute(SERI::ISimpleAttribute& attribute) override;
    void readComplexType(SERI::IComplexType& object) override;
    std::int32_t readRaw(void* buffer, std::int32_t length) override;

private:
    IInputStreamer& refuse(const char* text);
    IInputStreamer& done();

    ICmd* m_command{nullptr};
    std::string m_errorText;
    bool m_done{false};
    double m_value{0.0};
    SERI::CSContext m_context;
};

}  // namespace CMDI
