// Writes objects in the XML encoding: one element per object and per attribute, values in their text forms.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/CTypedWriterStreamer.h"

#include <cstdint>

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
class CObj2XMLStreamer : public CTypedWriterStreamer {
public:
    explicit CObj2XMLStreamer(BTI::ITypedWriter& writer, ObjectList* objectList = nullptr);

    ISerContext& beginObject() override { return m_context; }

    void writeComplexAttribute(CComplexAttribute& attribute) override;
    void writeSimpleAttribute(ISimpleAttribute& attribute) override;
    void writeCollection(ICollectionAttribute& collection) override;
    void writeComplexType(IComplexType& object) override;

private:
    CSContext m_context;
};

}  // namespace SERI
