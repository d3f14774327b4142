// The common base of every streamer: state, object list, alias list and the stream entry points.
#pragma once

#include "BTI/CFixedPoint.h"
#include "MMU/CGenericRcPtr.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SERI {

class CComplexAttribute;
class ICollectionAttribute;
class IComplexType;
class IReference;
class ISerContext;
class ISimpleAttribute;

// The fixed-point type of serialised members: 11 fraction bits.
using CFixedPoint20_11 = BTI::CFixedPoint<20, 11>;

// Once a streamer has left `kStateGood` it never returns, and every stream
// entry point does nothing, so the rest of a description is skipped.
enum StreamerState : std::int32_t {
    kStateGood = 1,
    kStateReadWriteError = 2,
    kStateFormatError = 3,
};

// Streaming never throws: failures set the state, and callers test `isGood`
// or `getState` afterwards.
class IStreamer {
public:
    // The references registered while the streamer works; owned by whoever
    // created the streamer (usually a file object).
    using ObjectList = std::vector<IReference*>;
    // Clones of simple attributes that carried an alias in the input, bound
    // to the members of the object that was read.
    using AliasList = std::vector<MMU::CRcPtr<ISimpleAttribute>>;

    explicit IStreamer(ObjectList* objectList = nullptr) : m_objectList(objectList) {}
    virtual ~IStreamer() = default;

    IStreamer(const IStreamer&) = delete;
    IStreamer& operator=(const IStreamer&) = delete;

    // Entry points: each hands the call on only while the state is good.
    virtual IStreamer& streamNested(IComplexType& object) = 0;
    virtual IStreamer& streamComplexAttribute(CComplexAttribute& attribute) = 0;
    virtual IStreamer& streamCollection(ICollectionAttribute& collection) = 0;
    virtual IStreamer& streamComplexType(IComplexType& object) = 0;
    virtual IStreamer& streamSimpleAttribute(ISimpleAttribute& attribute) = 0;
    virtual void endObject(ISerContext& context) = 0;
    virtual ISerContext& beginObject() = 0;
    // After the main object: the targets of the registered references.
    virtual IStreamer& streamObjectList() = 0;
    // Position of the underlying typed stream.
    virtual std::int32_t getPosition() const = 0;
    virtual bool isGood() const = 0;

    // Appends to the object list, when there is one.
    virtual void addObject(IReference& reference);
    // How many references the object list holds (0 without one).
    std::size_t getObjectCount() const;
    // Forgets every reference registered after the first `count`. A reader
    // that refuses and deletes an object it has just read calls it with the
    // count from before that read: references made inside the object went
    // with it and must not be read as targets later.
    void forgetObjectsFrom(std::size_t count);
    virtual std::int32_t getState() const { return m_state; }
    virtual void seek(std::int32_t position) = 0;
    virtual ObjectList* getObjectList() const { return m_objectList; }

    // A streamer that wraps another answers the wrapped one's list.
    virtual const AliasList& getAliasList() const { return m_aliases; }
    // Clones `attribute` (when it can be cloned), gives the clone `alias` and
    // appends it to the alias list. False when the attribute gives no clone.
    bool addAlias(const ISimpleAttribute& attribute, const std::string& alias);

    // State 3 with the Warning "BadFormat Error during streaming at position
    // N" on the "SERI" channel, preceded by "`context` : " when a context is
    // given. Used by the encodings and by classes that check what they read.
    void setFormatError(const char* context = nullptr);
    // State 2; the encodings trace their own lines for it.
    void setReadWriteError();

private:
    AliasList m_aliases;
    ObjectList* m_objectList{nullptr};
    std::int32_t m_state{kStateGood};
};

}  // namespace SERI
