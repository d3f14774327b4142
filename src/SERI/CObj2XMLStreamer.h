// Writes objects in the XML encoding: one element per object and per attribute, values in their text forms.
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
//   object:            <Class ID="id "  VERSION="version ">, the attributes one
//                      level deeper, </Class>
//   simple attribute:  <Name>value</Name>; left out when optional and default
//   complex attribute: <Name TYPE="Class">, the object's attributes one level
//                      deeper, </Name>; a null object is <Name TYPE="NULL"/>
//                      with no line end after it
//   collection:        <Name SIZE="count ">, the items one level deeper on one
//                      line, </Name>
// Values use the forms of the text typed writer (`CStringBufferWriter`): numbers
// with a trailing blank, strings quoted and escaped, byte arrays as quoted
// Base64. Element attribute values are written between double quotes; the
// string form brings its own.
class CObj2XMLStreamer : public IOutputStreamer {
public:
    explicit CObj2XMLStreamer(BTI::ITypedWriter& writer, ObjectList* objectList = nullptr);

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
    void putIndentation(std::int32_t depth);
    // State 2 once the typed writer has failed.
    void checkWriter();

    BTI::ITypedWriter* m_writer{nullptr};
    CSContext m_context;
    std::int32_t m_depth{0};
};

}  // namespace SERI
