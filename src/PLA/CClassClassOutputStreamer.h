// Writes one object as an archive record of its class, storing the objects it refers to through their own classes.
#pragma once

#include "SERI/CObj2ByteStream.h"

namespace BTI {
class ITypedWriter;
}

namespace PLA {

class CClassClass;

// The record is the binary object form: the object's class name, object id
// and version, then its attributes; records of the "Eeprom" archive carry
// no such header. References are written as alias and object id; while the
// storing class's exchange flag is set, `streamObjectList` stores every
// referenced object through its own class and gives the reference the
// object's id.
class CClassClassOutputStreamer : public SERI::CObj2ByteStream {
public:
    CClassClassOutputStreamer(BTI::ITypedWriter& writer, CClassClass& storingClass);

    // The object and then the referenced objects (see above).
    void writeObject(SERI::IComplexType& object);
    SERI::IOutputStreamer& streamObjectList() override;

    // Whether `streamObjectList` stored a referenced object.
    bool hasStoredReferences() const { return m_storedReferences; }

private:
    CClassClass* m_class{nullptr};
    bool m_eepromArchive{false};
    bool m_storedReferences{false};
    ObjectList m_references;
};

}  // namespace PLA
