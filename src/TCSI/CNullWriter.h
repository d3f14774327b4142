// A line writer that discards every value.
#pragma once

#include "BTI/ITypedWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TCSI {

// The line of a channel before a trace controller exists, and any line that
// has nowhere to go.
class CNullWriter : public BTI::ITypedWriter {
public:
    CNullWriter() = default;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    void flush() override {}
    std::int32_t getSize() const override { return 0; }
    bool isGood() const override { return true; }

    ITypedWriter& writeUChar(std::uint8_t) override { return *this; }
    ITypedWriter& writeText(const char*) override { return *this; }
    ITypedWriter& writeByteArray(const BTI::CByteArray&) override { return *this; }
    ITypedWriter& writeUShort(std::uint16_t) override { return *this; }
    ITypedWriter& writeULong(std::uint32_t) override { return *this; }
    ITypedWriter& writeString(const std::string&) override { return *this; }
    ITypedWriter& writeShort(std::int16_t) override { return *this; }
    ITypedWriter& writeLong(std::int32_t) override { return *this; }
    ITypedWriter& writeFloat(float) override { return *this; }
    ITypedWriter& writeDouble(double) override { return *this; }
    ITypedWriter& writeChar(char) override { return *this; }
    ITypedWriter& writeBool(bool) override { return *this; }
    std::int32_t writeRaw(const void*, std::int32_t count) override { return count; }
};

}  // namespace TCSI
