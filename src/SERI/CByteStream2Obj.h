// Reads objects in the binary encoding written by `CObj2ByteStream`.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/CTypedReaderStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class ITypedReader;
}

namespace SERI {

// A stored class name that differs from the object's, "NULL" for an object
// held by value, an unknown class name and a negative count are format errors
// (state 3). Input that ends early, or a value that does not fit into what is
// left, is a read error (state 2). Both are traced on "SERI"; nothing is read
// outside the input.
class CByteStream2Obj : public CTypedReaderStreamer {
public:
    explicit CByteStream2Obj(BTI::ITypedReader& reader, ObjectList* objectList = nullptr);

    ISerContext& beginObject() override { return m_context; }
    void readComplexAttribute(CComplexAttribute& attribute) override;
    void readCollection(ICollectionAttribute& collection) override;
    void readSimpleAttribute(ISimpleAttribute& attribute) override;
    void readComplexType(IComplexType& object) override;

protected:
    // Every value takes at least one byte: a read at the end of the input,
    // or one the reader refused, is a read error.
    bool canReadValue() override;
    void reportUnreadableValue() override;

private:
    void reportReaderError(const char* what, const char* name);

    CSContext m_context;
};

}  // namespace SERI
