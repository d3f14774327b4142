// A line writer that shows values as plain text and hands the bytes to its subclass.
#pragma once

#include "BTI/ITypedWriter.h"

#include <cstddef>
#include <cstdint>

namespace TCSI {

// Values appear in ordinary formatting: integers in decimal, characters as
// characters, floating values with six significant digits, bool as 0 or 1,
// byte arrays and raw blocks as their bytes. The console line and the line
// kept before the trace controller exists share it, so a kept line reads as
// the console would have shown it.
class CPlainTextWriter : public BTI::ITypedWriter {
public:
    bool isGood() const override { return true; }

    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeText(const char* text) override;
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

protected:
    // The formatted bytes of one value; never null with a count above 0.
    virtual void put(const void* bytes, std::size_t count) = 0;

private:
    void putInteger(long long value);
    void putFloating(double value);
};

}  // namespace TCSI
