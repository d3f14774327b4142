// One typed read and one typed write per simple member type, chosen by overload.
#pragma once

#include "SERI/IStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class CByteArray;
}

namespace SERI {

class IInputStreamer;
class IOutputStreamer;

// The simple attributes, collections and maps pick the streamer operation of
// their member type through these, so every container and attribute template
// accepts exactly the same value types.
IInputStreamer& readValue(IInputStreamer& in, std::string& value);
IInputStreamer& readValue(IInputStreamer& in, std::int32_t& value);
IInputStreamer& readValue(IInputStreamer& in, std::uint32_t& value);
IInputStreamer& readValue(IInputStreamer& in, std::int16_t& value);
IInputStreamer& readValue(IInputStreamer& in, std::uint16_t& value);
IInputStreamer& readValue(IInputStreamer& in, char& value);
IInputStreamer& readValue(IInputStreamer& in, std::uint8_t& value);
IInputStreamer& readValue(IInputStreamer& in, bool& value);
IInputStreamer& readValue(IInputStreamer& in, float& value);
IInputStreamer& readValue(IInputStreamer& in, double& value);
IInputStreamer& readValue(IInputStreamer& in, CFixedPoint20_11& value);
IInputStreamer& readValue(IInputStreamer& in, BTI::CByteArray& value);

IOutputStreamer& writeValue(IOutputStreamer& out, const std::string& value);
IOutputStreamer& writeValue(IOutputStreamer& out, std::int32_t value);
IOutputStreamer& writeValue(IOutputStreamer& out, std::uint32_t value);
IOutputStreamer& writeValue(IOutputStreamer& out, std::int16_t value);
IOutputStreamer& writeValue(IOutputStreamer& out, std::uint16_t value);
IOutputStreamer& writeValue(IOutputStreamer& out, char value);
IOutputStreamer& writeValue(IOutputStreamer& out, std::uint8_t value);
IOutputStreamer& writeValue(IOutputStreamer& out, bool value);
IOutputStreamer& writeValue(IOutputStreamer& out, float value);
IOutputStreamer& writeValue(IOutputStreamer& out, double value);
IOutputStreamer& writeValue(IOutputStreamer& out, const CFixedPoint20_11& value);
IOutputStreamer& writeValue(IOutputStreamer& out, const BTI::CByteArray& value);

}  // namespace SERI
