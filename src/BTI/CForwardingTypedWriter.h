// A typed writer that passes every value on unchanged to another writer and adds what happens at the end of a record.
#pragma once

#include "BTI/ITypedWriter.h"

#include <cstdint>
#include <string>

namespace BTI {

// The value writes go to `target()` and return this writer, so chained
// writes stay on it. `flush`, `getSize` and `isGood` are the subclass's:
// they are where it does its own work (sending, handing over a record).
class CForwardingTypedWriter : public ITypedWriter {
public:
    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeText(const char* text) override;
    ITypedWriter& writeByteArray(const CByteArray& value) override;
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
    // The writer the values go to (it may change between records).
    virtual ITypedWriter& target() = 0;
};

}  // namespace BTI
