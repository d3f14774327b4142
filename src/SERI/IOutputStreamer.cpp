/*
 * Guards the writing entry points: each calls the encoding's `write...` operation only while the
 * state is good, so output stops at the first error without checks in the callers.
 * `streamObjectList` belongs after the main object, because writing that object is what registers
 * the references.
 */
#include "SERI/IOutputStreamer.h"

#include "SERI/IComplexType.h"
#include "SERI/IReference.h"

namespace SERI {

IOutputStreamer& IOutputStreamer::streamNested(IComplexType& object)
{
    if (getState() == kStateGood) {
        writeNested(object);
    }
    return *this;
}

IOutputStreamer& IOutputStreamer::streamComplexAttribute(CComplexAttribute& attribute)
{
    if (getState() == kStateGood) {
        writeComplexAttribute(attribute);
    }
    return *this;
}

IOutputStreamer& IOutputStreamer::streamCollection(ICollectionAttribute& collection)
{
    if (getState() == kStateGood) {
        writeCollection(collection);
    }
    return *this;
}

IOutputStreamer& IOutputStreamer::streamComplexType(IComplexType& object)
{
    if (getState() == kStateGood) {
        writeComplexType(object);
    }
    return *this;
}

IOutputStreamer& IOutputStreamer::streamSimpleAttribute(ISimpleAttribute& attribute)
{
    if (getState() == kStateGood) {
        writeSimpleAttribute(attribute);
    }
    return *this;
}

// The size is read anew on each pass, so targets reached only through other targets are written
// too. The order is that of registration, and a reference without a target leaves no trace here.
IOutputStreamer& IOutputStreamer::streamObjectList()
{
    ObjectList* list = getObjectList();
    if (list == nullptr) {
        return *this;
    }
    // Indexed: writing a target may register further references.
    for (std::size_t i = 0; i < list->size() && getState() == kStateGood; ++i) {
        IComplexType* target = (*list)[i]->getTarget();
        if (target != nullptr) {
            streamComplexType(*target);
        }
    }
    return *this;
}

// Goes through `writeDouble`, so an encoding gets fixed-point output without an override; raw 3072
// is written as 1.5.
IOutputStreamer& IOutputStreamer::writeFixedPoint(const CFixedPoint20_11& value)
{
    return writeDouble(value.toDouble());
}

void IOutputStreamer::writeNested(IComplexType& object)
{
    object.write(*this);
}

}  // namespace SERI
