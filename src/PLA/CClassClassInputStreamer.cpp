#include "PLA/CClassClassInputStreamer.h"

#include "PLA/CClassClass.h"
#include "SERI/IReference.h"
#include "SERI/SerialTrace.h"
#include "BTI/ITypedReader.h"

namespace PLA {

CClassClassInputStreamer::CClassClassInputStreamer(BTI::ITypedReader& reader, CClassClass& loadingClass)
    : SERI::CByteStream2Obj(reader, &m_references), m_reader(&reader), m_eepromArchive(loadingClass.isInEepromArchive())
{
}

CClassClassInputStreamer::~CClassClassInputStreamer() = default;

void CClassClassInputStreamer::readObject(SERI::IComplexType& object)
{
    // A record that is no stream of its kind (a damaged or foreign one) is
    // reported like any other bad data.
    if (!m_reader->isGood()) {
        SERI::traceSerialError("CClassClassInputStreamer: unreadable record of class ", object.getClassName());
        setReadWriteError();
        return;
    }
    if (m_eepromArchive) {
        streamNested(object);
    } else {
        streamComplexType(object);
    }
    streamObjectList();
}

SERI::IInputStreamer& CClassClassInputStreamer::streamObjectList()
{
    for (std::size_t i = 0; i < m_references.size() && getState() == SERI::kStateGood; ++i) {
        SERI::IReference* reference = m_references[i];
        IClassClass* referenced =
            IClassClass::hasClassRegistry() ? IClassClass::findClass(reference->getAlias()) : nullptr;
        if (referenced == nullptr) {
            SERI::traceSerialError("CClassClassInputStreamer: referenced class is not in the class catalog: ",
                                   reference->getAlias());
            break;
        }
        SERI::IComplexType* target = reference->createTarget();
        if (target == nullptr) {
            break;
        }
        if (!referenced->loadObject(reference->getTargetObjectId(), *target)) {
            // Whether the target is the reference's to delete is the
            // reference's rule: some hand out an object they do not own.
            reference->setTarget(target);
            reference->deleteTarget();
            break;
        }
        reference->setTarget(target);
    }
    return *this;
}

}  // namespace PLA
