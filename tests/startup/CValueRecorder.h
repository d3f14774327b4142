// A typed writer that records every value it is given as "Kind:value", for comparing what an object wrote.
#pragma once

#include "BTI/ITypedWriter.h"

#include <string>
#include <vector>

namespace startuptest {

// Texts are recorded as "Text:..." whether they come as C text or string.
class CValueRecorder : public BTI::ITypedWriter {
public:
    void flush() override {}
    std::int32_t getSize() const override { return 0; }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeText(const char* value) override;
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override;
    ITypedWriter& writeUShort(std::uint16_t value) override;
    ITypedWriter& writeULong(std::uint32_t value) override;
    ITypedWriter& writeString(const std::string& value) override;
    ITypedWriter& writeShort(std::int16_t value) override;
    ITypedWriter& writeLong(std::int32_t value) override;
    ITypedWriter& writeFloat(float value) override;
    ITypedWriter& writeDouble(double value) override;
    ITypedWriter& writeChar(char value) override;
    ITypedWriter& writeBool(bool value) override;
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

    // The texts written, in order, without their "Text:" kind.
    std::vector<std::string> texts() const;

    std::vector<std::string> values;

private:
    ITypedWriter& add(const std::string& value);
};

}  // namespace startuptest
