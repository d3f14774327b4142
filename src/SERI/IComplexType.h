// A serialisable object: class name, 16-bit object id, version and an ordered list of attributes.
#pragma once

#include "SERI/ISerializable.h"

#include <cstdint>

namespace SERI {

class ISerContext;

// `describe` is the one place where a class lists its attributes; the same
// list serves writing and reading in every encoding, and its order is the
// order of the fields in the text and binary forms.
class IComplexType : public ISerializable {
public:
    // `beginObject`, `describe` with the sink, `endObject`. Classes that
    // stream more than their description override these.
    IInputStreamer& read(IInputStreamer& in) override;
    IOutputStreamer& write(IOutputStreamer& out) override;
    const char* getName() const override { return getClassName(); }

    // The name the encodings store and factories create from; chosen per
    // class, need not be the C++ class name.
    virtual const char* getClassName() const = 0;
    virtual void describe(ISerContext& context) = 0;
    virtual std::uint16_t getObjectId() const = 0;
    virtual void setObjectId(std::uint16_t objectId) = 0;
    // Classes whose attribute list changed keep a version and choose the list
    // in `describe` by it; the others answer 0 and ignore `setVersion`.
    virtual std::int32_t getVersion() const { return 0; }
    virtual void setVersion(std::int32_t /*version*/) {}
};

}  // namespace SERI
