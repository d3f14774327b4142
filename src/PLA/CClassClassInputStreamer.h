// Reads one object from an archive record of its class, loading the objects it refers to through their own classes.
#pragma once

#include "SERI/CByteStream2Obj.h"

namespace BTI {
class ITypedReader;
}

namespace PLA {

class CClassClass;

// The counterpart of `CClassClassOutputStreamer`: a record whose class name
// differs from the object's is a format error (state 3). After the object,
// `streamObjectList` creates the target of every reference read and loads it
// through the class the reference names.
class CClassClassInputStreamer : public SERI::CByteStream2Obj {
public:
    CClassClassInputStreamer(BTI::ITypedReader& reader, CClassClass& loadingClass);
    ~CClassClassInputStreamer() override;

    // The object and then the referenced objects.
    void readObject(SERI::IComplexType& object);
    SERI::IInputStreamer& streamObjectList() override;

private:
    BTI::ITypedReader* m_reader{nullptr};
    bool m_eepromArchive{false};
    ObjectList m_references;
};

}  // namespace PLA
