// The part the encodings' output streamers share: a typed writer underneath and plain value writes.
#pragma once

#include "SERI/IOutputStreamer.h"

#include <cstdint>
#include <string_view>

namespace BTI {
class ITypedWriter;
}

namespace SERI {

// Position, seek and flush are the typed writer's; the stream is good while
// its state is good and the writer is. Each typed value, and the encoding's
// framing text, goes to the writer only while the writer is good (an encoding
// overrides the values it frames): once a write has failed nothing more is
// written, and the encoding's next check puts the stream into state 2.
// `writeRaw` goes to the writer unchecked. The encoding writes the objects,
// attributes and collections, and gives out its own attribute sink.
class CTypedWriterStreamer : public IOutputStreamer {
public:
    void endObject(ISerContext& /*context*/) override {}
    std::int32_t getPosition() const override;
    bool isGood() const override;
    void seek(std::int32_t position) override;
    void flush() override;

    IOutputStreamer& writeChar(char value) override;
    IOutputStreamer& writeByteArray(const BTI::CByteArray& value) override;
    IOutputStreamer& writeBool(bool value) override;
    IOutputStreamer& writeUChar(std::uint8_t value) override;
    IOutputStreamer& writeString(const std::string& value) override;
    IOutputStreamer& writeDouble(double value) override;
    IOutputStreamer& writeFloat(float value) override;
    IOutputStreamer& writeLong(std::int32_t value) override;
    IOutputStreamer& writeULong(std::uint32_t value) override;
    IOutputStreamer& writeShort(std::int16_t value) override;
    IOutputStreamer& writeUShort(std::uint16_t value) override;
    std::int32_t writeRaw(const char* text, std::int32_t length) override;

protected:
    CTypedWriterStreamer(BTI::ITypedWriter& writer, ObjectList* objectList);

    // Raw text on the writer, while it is good.
    void putText(std::string_view text);
    // Two blanks for each level of `m_depth`.
    void putIndentation();
    // State 2 once the typed writer has failed.
    void checkWriter();

    BTI::ITypedWriter* m_writer{nullptr};
    std::int32_t m_depth{0};

private:
    // Runs one typed write of the writer, while it is good.
    template <typename Write> IOutputStreamer& writeValue(Write&& write);
};

}  // namespace SERI
