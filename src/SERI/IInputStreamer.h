// The reading side of the streamers: entry points, composite reads and typed value reads.
#pragma once

#include "SERI/IStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class CByteArray;
}

namespace SERI {

// To read an object call `streamComplexType` with an object created
// beforehand (by the caller or a factory). A value read that fails leaves its
// member unchanged.
//
// Objects created by class name may hold further objects, so the input
// decides how deep reading nests; beyond `kMaxNestingDepth` objects the input
// is taken as malformed (a format error) before the stack runs out.
class IInputStreamer : public IStreamer {
public:
    static constexpr std::int32_t kMaxNestingDepth = 100;

    using IStreamer::IStreamer;

    IInputStreamer& streamNested(IComplexType& object) override;
    IInputStreamer& streamComplexAttribute(CComplexAttribute& attribute) override;
    IInputStreamer& streamCollection(ICollectionAttribute& collection) override;
    IInputStreamer& streamComplexType(IComplexType& object) override;
    IInputStreamer& streamSimpleAttribute(ISimpleAttribute& attribute) override;
    // For every registered reference: `createTarget`, reads the new object and
    // hands the result to `setTarget`.
    IInputStreamer& streamObjectList() override;

    virtual bool isAtEnd() const { return false; }

    // A double times 2048, truncated toward zero. A value that is not a
    // finite number is a format error and leaves the member unchanged.
    virtual IInputStreamer& readFixedPoint(CFixedPoint20_11& value);
    virtual IInputStreamer& readChar(char& value) = 0;
    virtual IInputStreamer& readByteArray(BTI::CByteArray& value) = 0;
    virtual IInputStreamer& readFloat(float& value) = 0;
    virtual IInputStreamer& readUShort(std::uint16_t& value) = 0;
    virtual IInputStreamer& readULong(std::uint32_t& value) = 0;
    virtual IInputStreamer& readString(std::string& value) = 0;
    virtual IInputStreamer& readShort(std::int16_t& value) = 0;
    virtual IInputStreamer& readLong(std::int32_t& value) = 0;
    virtual IInputStreamer& readDouble(double& value) = 0;
    virtual IInputStreamer& readUChar(std::uint8_t& value) = 0;
    virtual IInputStreamer& readBool(bool& value) = 0;
    virtual void readComplexAttribute(CComplexAttribute& attribute) = 0;
    virtual void readCollection(ICollectionAttribute& collection) = 0;
    virtual void readSimpleAttribute(ISimpleAttribute& attribute) = 0;
    virtual void readComplexType(IComplexType& object) = 0;
    // The object's `read` with this streamer: its attributes without header.
    virtual void readNested(IComplexType& object);
    // Bytes straight from the typed reader; answers the count read.
    virtual std::int32_t readRaw(void* buffer, std::int32_t length) = 0;

private:
    // Whether one more object level may be entered; a format error if not.
    bool enterLevel();
    void leaveLevel() { --m_depth; }

    std::int32_t m_depth{0};
};

}  // namespace SERI
