// Fuzz target: stored property streams and operand maps from outside, in the binary form and the XML file dialect; a stream read is then rewritten without one setting.

#include "USPModel/COperandFactory.h"
#include "USPModel/COperandMap.h"
#include "USPModel/CPropertyStream.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void readAll(SERI::IInputStreamer& first, SERI::IInputStreamer& second, USP::COperandFactory& factory)
{
    USP::CPropertyStream stream;
    first.streamComplexType(stream);
    if (first.getState() == SERI::kStateGood) {
        stream.removeSetting(12);
        std::string bytes;
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        out.streamComplexType(stream);
    }
    USP::COperandMap map;
    map.setOperandFactory(&factory);
    second.streamComplexType(map);
    if (second.getState() == SERI::kStateGood) {
        PARI::CParamIdKeySet keys;
        map.collectKeys(keys);
        USP::COperandMap copy(map);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const void* bytes = data != nullptr ? static_cast<const void*>(data) : "";
    USP::COperandFactory factory;
    {
        SERI::CBinaryBufferReader reader(bytes, static_cast<std::int32_t>(size));
        SERI::CByteStream2Obj streamer(reader);
        SERI::CBinaryBufferReader mapReader(bytes, static_cast<std::int32_t>(size));
        SERI::CByteStream2Obj mapStreamer(mapReader);
        readAll(streamer, mapStreamer, factory);
    }
    {
        SERI::CStringBufferReader reader(static_cast<const char*>(bytes), static_cast<std::int32_t>(size));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        SERI::CStringBufferReader mapReader(static_cast<const char*>(bytes), static_cast<std::int32_t>(size));
        SERI::CXMLENV2ObjStreamer mapStreamer(mapReader);
        readAll(streamer, mapStreamer, factory);
    }
    return 0;
}
