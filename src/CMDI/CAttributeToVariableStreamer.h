// Writes one aliased attribute (a field of a received message) into the session variable its alias names.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/IOutputStreamer.h"

#include <cstdint>
#include <string>

namespace CMDI {

class ICmd;

// Numbers become doubles by value, bool 1 or 0, fixed point raw ÷ 2048;
// texts, byte arrays and objects give an error text instead.
class CAttributeToVariableStreamer : public SERI::IOutputStreamer {
public:
    explicit CAttributeToVariableStreamer(ICmd& command);

    // Whether the variable was set; otherwise `getErrorText`.
    bool copy(SERI::ISimpleAttribute& attribute);
    const std::string& getErrorText() const { return m_errorText; }

    void flush() override {}
    SERI::ISerContext& beginObject() override { return m_context; }
    void endObject(SERI::ISerContext& /*context*/) override {}
    std::int32_t getPosition() const override { return 0; }
    bool isGood() const override { return getState() == SERI::kStateGood; }
    void seek(std::int32_t /*position*/) override {}

    IOutputStreamer& writeChar(char value) override { return store(static_cast<double>(value)); }
    IOutputStreamer& writeByteArray(const BTI::CByteArray& /*value*/) override
    {
        return refuse("CByteArray not supported");
    }
    IOutputStreamer& writeBool(bool value) override { return store(value ? 1.0 : 0.0); }
    IOutputStreamer& writeUChar(std::uint8_t value) override { return store(static_cast<double>(value)); }
    void writeComplexAttribute(SERI::CComplexAttribute& /*attribute*/) override
    {
        refuse("CComplexAttribute not supported");
    }
    IOutputStreamer& writeString(const std::string& /*value*/) override { return refuse("String not supported"); }
    IOutputStreamer& writeDouble(double value) override { return store(value); }
    IOutputStreamer& writeFloat(float value) override { return store(static_cast<double>(value)); }
    IOutputStreamer& writeLong(std::int32_t value) override { return store(static_cast<double>(value)); }
    IOutputStreamer& writeULong(std::uint32_t value) override { return store(static_cast<double>(value)); }
    IOutputStreamer& writeShort(std::int16_t value) override { return store(static_cast<double>(value)); }
    IOutputStreamer& writeUShort(std::uint16_t value) override { return store(static_cast<double>(value)); }
    void writeSimpleAttribute(SERI::ISimpleAttribute& attribute) override;
    void writeCollection(SERI::ICollectionAttribute& /*collection*/) override
    {
        refuse("ICollectionAttribute not supported");
    }
    void writeComplexType(SERI::IComplexType& /*object*/) override { refuse("IComplexType not supported"); }
    std::int32_t writeRaw(const char* /*text*/, std::int32_t /*length*/) override { return 0; }

private:
    IOutputStreamer& store(double value);
    IOutputStreamer& refuse(const char* text);

    ICmd* m_command{nullptr};
    std::string m_errorText;
    bool m_done{false};
    std::string m_name;
    SERI::CSContext m_context;
};

}  // namespace CMDI
