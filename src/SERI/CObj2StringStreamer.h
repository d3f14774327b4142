// Writes objects in the text encoding: one line per object and per attribute, "name=value".
#pragma once

#include "SERI/CSContext.h"
#include "SERI/IOutputStreamer.h"

#include <cstdint>
#include <string_view>

namespace BTI {
class ITypedWriter;
}

namespace SERI {

// Forms, with two blanks of indentation per level and CR LF line ends:
//   object:            indentation, class name, " ", object id "%hu ", line end,
//                      the attributes one level deeper, line end
//   simple attribute:  indentation, name, "=", value, line end
//   complex attribute: name, "=", class name or "NULL", line end, the
//                      object's attributes one level deeper
//   collection:        indentation, name, " ", count "%li ", "=", the items, line end
// Values use the forms of the typed writer (normally `CStringBufferWriter`);
// characters and byte arrays are followed by one blank. The version is not
// written.
class CObj2StringStreamer : public IOutputStreamer {
public:
    explicit CObj2StringStreamer(BTI::ITypedWriter& writer, ObjectList* objectList = nullptr);
    // The sink forwards to `sinkTarget` (a file object wrapping this streamer),
    // so that every attribute passes its checks.
    CObj2StringStreamer(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList = nullptr);

    void endObject(ISerContext& /*context*/) override {}
    ISerContext& beginObject() override { return m_context; }
    std::int32_t getPosition() const override;
    bool isGood() const override;
    void seek(std::int32_t position) override;
    void flush() override;

    IOutputStreamer& writeChar(char value) override;
    IOutputStreamer& writeByteArray(const BTI::CByteArray& value) override;
    IOutputStreamer& writeBool(bool value) override;
    IOutputStreamer& writeUChar(std::uint8_t value) override;
    void writeComplexAttribute(CComplexAttribute& attribute) override;
    IOutputStreamer& writeString(const std::string& value) override;
    IOutputStreamer& writeDouble(double value) override;
    IOutputStreamer& writeFloat(float value) override;
    IOutputStreamer& writeLong(std::int32_t value) override;
    IOutputStreamer& writeULong(std::uint32_t value) override;
    IOutputStreamer& writeShort(std::int16_t value) override;
    IOutputStreamer& writeUShort(std::uint16_t value) override;
    void writeSimpleAttribute(ISimpleAttribute& attribute) override;
    void writeCollection(ICollectionAttribute& collection) override;
    void writeComplexType(IComplexType& object) override;
    std::int32_t writeRaw(const char* text, std::int32_t length) override;

private:
    void putText(std::string_view text);
    void putIndentation();
    // State 2 once the typed writer has failed.
    void checkWriter();

    BTI::ITypedWriter* m_writer{nullptr};
    CSContext m_context;
    std::int32_t m_depth{0};
};

}  // namespace SERI
