// Writes objects in the binary encoding: no names and no markers, fields in `describe` order.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/CTypedWriterStreamer.h"

#include <cstdint>

namespace BTI {
class ITypedWriter;
}

namespace SERI {

// Forms, on a binary typed writer (normally `CBinaryBufferWriter`):
//   object:            class name (string), object id (16 bits), version (32 bits), attributes
//   simple attribute:  the value
//   complex attribute: class name of the held object, or "NULL"; its attributes
//   collection:        count (32 bits), the items
class CObj2ByteStream : public CTypedWriterStreamer {
public:
    explicit CObj2ByteStream(BTI::ITypedWriter& writer, ObjectList* objectList = nullptr);
    // The sink forwards to `sinkTarget` (a file object wrapping this streamer),
    // so that every attribute passes its checks.
    CObj2ByteStream(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList = nullptr);

    ISerContext& beginObject() override { return m_context; }
    void writeComplexAttribute(CComplexAttribute& attribute) override;
    void writeSimpleAttribute(ISimpleAttribute& attribute) override;
    void writeCollection(ICollectionAttribute& collection) override;
    void writeComplexType(IComplexType& object) override;

private:
    void writeText(const char* text);
    // State 2, traced, once the typed writer has failed.
    void reportWriterError();

    CSContext m_context;
};

}  // namespace SERI
