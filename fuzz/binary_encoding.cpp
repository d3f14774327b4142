// Fuzz target: an object archive in the binary encoding from outside, read from memory and through the file reader's window.

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryReader.h"
#include "SERI/CByteStream2Obj.h"
#include "support/CFuzzEnvironment.h"
#include "support/CMemoryReader.h"
#include "support/CSerialSample.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    {
        SERI::CBinaryBufferReader reader(data != nullptr ? static_cast<const void*>(data) : "",
                                         static_cast<std::int32_t>(size));
        SERI::IStreamer::ObjectList objects;
        SERI::CByteStream2Obj streamer(reader, &objects);
        fuzzsupport::readSample(streamer);
    }
    {
        MMU::CRcPtr<FSAI::IReader> file(
            new fuzzsupport::CMemoryReader(std::string(reinterpret_cast<const char*>(data), size)));
        SERI::CBinaryReader reader(file);
        SERI::IStreamer::ObjectList objects;
        SERI::CByteStream2Obj streamer(reader, &objects);
        fuzzsupport::readSample(streamer);
    }
    return 0;
}
