// The root of everything that a streamer can write or read: objects and their attributes.
#pragma once

namespace SERI {

class IInputStreamer;
class IOutputStreamer;

class ISerializable {
public:
    ISerializable() = default;
    virtual ~ISerializable() = default;

    // Both answer the streamer they were given.
    virtual IInputStreamer& read(IInputStreamer& in) = 0;
    // The attribute's name (objects answer their class name, see `IComplexType`).
    virtual const char* getName() const = 0;
    virtual IOutputStreamer& write(IOutputStreamer& out) = 0;

protected:
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;
};

}  // namespace SERI
