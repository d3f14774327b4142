// Writes objects in the XML file dialect: plain elements, one per object, attribute and item.
#pragma once

#include "SERI/CXMLENVWriterContext.h"
#include "SERI/CTypedWriterStreamer.h"

#include <cstdint>

namespace BTI {
class ITypedWriter;
}

namespace SERI {

// Forms, with two blanks of indentation per level and CR LF line ends:
//   object:            <Class ID="id" VERSION="version">, the attributes two
//                      levels deeper, </Class> at the start of its line
//   complex attribute: <Name v="Class">, the object's attributes one level
//                      deeper, </Name>; nothing for a null object
//   collection:        <Name>, the items one level deeper, </Name> (no count)
//   simple attribute:  <Name>value</Name>; left out when optional and default
//   collection item:   <e>value</e>
// Values use the forms of the text typed writer (numbers with a trailing
// blank) except strings, which are written as they are. A string that would
// not read back as written (leading white space or a double quote) is
// written quoted and escaped instead, which the reader undoes. "&", "<" and
// ">" in strings and characters are written as entities. Byte arrays are
// quoted Base64.
class CObj2XMLENVStreamer : public CTypedWriterStreamer {
public:
    explicit CObj2XMLENVStreamer(BTI::ITypedWriter& writer, ObjectList* objectList = nullptr);

    ISerContext& beginObject() override { return m_context; }

    IOutputStreamer& writeChar(char value) override;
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

private:
    // One typed value: straight into the simple attribute being written, or
    // in an "e" element of its own.
    template <typename Write> IOutputStreamer& writeValue(Write&& write);
    void putStartTag(const char* name);
    void putEndTag(const char* name);

    CXMLENVWriterContext m_context;
    bool m_inSimpleAttribute{false};
};

}  // namespace SERI
