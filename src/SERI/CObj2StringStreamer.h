// Writes objects in the text encoding: one line per object and per attribute, "name=value".
#pragma once

#include "SERI/CSContext.h"
#include "SERI/CTypedWriterStreamer.h"

#include <cstdint>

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
class CObj2StringStreamer : public CTypedWriterStreamer {
public:
    explicit CObj2StringStreamer(BTI::ITypedWriter& writer, ObjectList* objectList = nullptr);
    // The sink forwards to `sinkTarget` (a file object wrapping this streamer),
    // so that every attribute passes its checks.
    CObj2StringStreamer(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList = nullptr);

    ISerContext& beginObject() override { return m_context; }

    IOutputStreamer& writeChar(char value) override;
    IOutputStreamer& writeByteArray(const BTI::CByteArray& value) override;
    IOutputStreamer& writeUChar(std::uint8_t value) override;
    void writeComplexAttribute(CComplexAttribute& attribute) override;
    void writeSimpleAttribute(ISimpleAttribute& attribute) override;
    void writeCollection(ICollectionAttribute& collection) override;
    void writeComplexType(IComplexType& object) override;

private:
    CSContext m_context;
};

}  // namespace SERI
