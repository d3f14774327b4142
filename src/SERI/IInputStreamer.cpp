/*
 * Guards the reading entry points: each passes its work to the encoding's `read...` operation only
 * while the state is good, so after an error the remaining calls do nothing. Entries that can nest
 * objects also count a level. Once the main object is read, `streamObjectList` reads the targets
 * of the references collected on the way.
 */
#include "SERI/IInputStreamer.h"

#include "SERI/IComplexType.h"
#include "SERI/IReference.h"
#include "SERI/SerialTrace.h"

#include <cmath>
#include <string>

namespace SERI {

IInputStreamer& IInputStreamer::streamNested(IComplexType& object)
{
    if (getState() == kStateGood && enterLevel()) {
        readNested(object);
        leaveLevel();
    }
    return *this;
}

IInputStreamer& IInputStreamer::streamComplexAttribute(CComplexAttribute& attribute)
{
    if (getState() == kStateGood && enterLevel()) {
        readComplexAttribute(attribute);
        leaveLevel();
    }
    return *this;
}

// Takes no level itself; objects among the items are counted when they come through the entry
// points that do.
IInputStreamer& IInputStreamer::streamCollection(ICollectionAttribute& collection)
{
    if (getState() == kStateGood) {
        readCollection(collection);
    }
    return *this;
}

IInputStreamer& IInputStreamer::streamComplexType(IComplexType& object)
{
    if (getState() == kStateGood && enterLevel()) {
        readComplexType(object);
        leaveLevel();
    }
    return *this;
}

IInputStreamer& IInputStreamer::streamSimpleAttribute(ISimpleAttribute& attribute)
{
    if (getState() == kStateGood) {
        readSimpleAttribute(attribute);
    }
    return *this;
}

IInputStreamer& IInputStreamer::streamObjectList()
{
    ObjectList* list = getObjectList();
    if (list == nullptr) {
        return *this;
    }
    // Indexed: reading a target may register further references.
    for (std::size_t i = 0; i < list->size() && getState() == kStateGood; ++i) {
        IReference* reference = (*list)[i];
        IComplexType* target = reference->createTarget();
        // Marks where the references found inside this target begin: with 3 listed now and 2 added
        // by the read, a refusal drops those from index 3 on.
        const std::size_t registered = list->size();
        if (target != nullptr) {
            streamComplexType(*target);
        }
        // Comes after the read, so the base `setTarget` copies the object id the target has by
        // then. It is called for null and after a failed read too, since nothing else here keeps
        // the pointer.
        reference->setTarget(target);
        if (target != nullptr && reference->getTarget() != target) {
            // Refused and deleted by the reference: so are the references made inside it.
            forgetObjectsFrom(registered);
        }
    }
    return *this;
}

// Tests before counting: at depth 99 the hundredth level is entered, at 100 the next is refused. A
// refusal leaves the depth alone, so `leaveLevel` may only follow a successful call.
bool IInputStreamer::enterLevel()
{
    if (m_depth >= kMaxNestingDepth) {
        traceSerialError("Objects nested deeper than 100 levels at position ", std::to_string(getPosition()));
        setFormatError();
        return false;
    }
    ++m_depth;
    return true;
}

IInputStreamer& IInputStreamer::readFixedPoint(CFixedPoint20_11& value)
{
    // Starting from the present value means a failed read, which leaves `stored` alone, converts
    // back to the same number: raw 3072 gives 1.5, and 1.5 times 2048 is 3072 again.
    double stored = value.toDouble();
    readDouble(stored);
    if (!std::isfinite(stored)) {
        setFormatError("fixed-point value");
        return *this;
    }
    value = CFixedPoint20_11::fromDouble(stored);
    return *this;
}

void IInputStreamer::readNested(IComplexType& object)
{
    object.read(*this);
}

}  // namespace SERI
