#include "SERI/CByteStream2Obj.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "SERI/SerialTrace.h"
#include "BTI/ITypedReader.h"

#include <string>

namespace SERI {

CByteStream2Obj::CByteStream2Obj(BTI::ITypedReader& reader, ObjectList* objectList)
    : CTypedReaderStreamer(reader, objectList), m_context(*this)
{
}

void CByteStream2Obj::reportReaderError(const char* what, const char* name)
{
    if (getState() != kStateGood) {
        return;
    }
    traceSerialError(what, name);
    setReadWriteError();
}

bool CByteStream2Obj::canReadValue()
{
    if (!m_reader->isGood() || m_reader->isAtEnd()) {
        reportReaderError("CByteStream2Obj: no input left at position ", std::to_string(getPosition()).c_str());
        return false;
    }
    return true;
}

void CByteStream2Obj::reportUnreadableValue()
{
    reportReaderError("CByteStream2Obj: value does not fit into the input at position ",
                      std::to_string(getPosition()).c_str());
}

void CByteStream2Obj::readComplexType(IComplexType& object)
{
    const char* className = object.getClassName();
    if (!m_reader->isGood()) {
        reportReaderError("Reader-Error while streaming IComplexType: ", className);
        return;
    }
    std::string stored;
    readString(stored);
    if (getState() != kStateGood) {
        return;
    }
    if (stored != className) {
        traceSerialError("CByteStream2Obj: object of class " + stored + " where ", className);
        setFormatError(className);
    }
    // Id and version are taken also after a wrong class name; the attributes
    // are then skipped because the state is no longer good.
    std::uint16_t objectId = object.getObjectId();
    std::int32_t version = object.getVersion();
    readUShort(objectId);
    readLong(version);
    object.setObjectId(objectId);
    object.setVersion(version);
    object.read(*this);
}

void CByteStream2Obj::readSimpleAttribute(ISimpleAttribute& attribute)
{
    attribute.read(*this);
}

void CByteStream2Obj::readComplexAttribute(CComplexAttribute& attribute)
{
    if (!m_reader->isGood()) {
        reportReaderError("Reader-Error while streaming ComplexAttribute: ", attribute.getName());
        return;
    }
    std::string className;
    readString(className);
    if (getState() != kStateGood) {
        return;
    }
    if (className == kNullClassName) {
        if (!attribute.isByPointer()) {
            traceSerialError("CByteStream2Obj: NULL for the object held by ", attribute.getName());
            setFormatError(attribute.getName());
            return;
        }
        attribute.clear();
        return;
    }
    if (attribute.createObject(className.c_str()) == nullptr) {
        traceSerialError("CByteStream2Obj: no object of class " + className + " for ", attribute.getName());
        setFormatError(attribute.getName());
        return;
    }
    attribute.read(*this);
}

void CByteStream2Obj::readCollection(ICollectionAttribute& collection)
{
    if (!m_reader->isGood()) {
        reportReaderError("Reader-Error while streaming ICollectionAttribute: ", collection.getName());
        collection.setElementCount(0);
        return;
    }
    std::int32_t count = 0;
    readLong(count);
    if (getState() != kStateGood) {
        collection.setElementCount(0);
        return;
    }
    if (count < 0) {
        traceSerialError("CByteStream2Obj: negative count of collection ", collection.getName());
        setFormatError(collection.getName());
        collection.setElementCount(0);
        return;
    }
    collection.setElementCount(count);
    collection.read(*this);
}

}  // namespace SERI
