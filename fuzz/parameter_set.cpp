// Fuzz target: a stored parameter set from outside, in the binary stored form and in the XML file dialect of the shipped sets.

#include "PARI/CParamSetPacker.h"
#include "PARI/CParameterEEPromArchive.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const void* bytes = data != nullptr ? static_cast<const void*>(data) : "";
    {
        PARI::CParamSetPacker packer("TST");
        SERI::CBinaryBufferReader reader(bytes, static_cast<std::int32_t>(size));
        SERI::IStreamer::ObjectList objects;
        SERI::CByteStream2Obj streamer(reader, &objects);
        streamer.streamComplexType(packer);
    }
    {
        PARI::CParamSetPacker packer("TST");
        SERI::CStringBufferReader reader(static_cast<const char*>(bytes), static_cast<std::int32_t>(size));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(packer);
    }
    // The USER streams made the archive; it starts afresh for the next input.
    PARI::CParameterEEPromArchive::destroyInstance();
    return 0;
}
