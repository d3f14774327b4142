// Fuzz target: text in the XML encoding from outside (host requests, forwarded messages), read into objects of every attribute kind.

#include "SERI/CStringBufferReader.h"
#include "SERI/CXML2ObjStreamer.h"
#include "support/CFuzzEnvironment.h"
#include "support/CSerialSample.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::IStreamer::ObjectList objects;
    SERI::CXML2ObjStreamer streamer(reader, &objects);
    fuzzsupport::readSample(streamer);
    return 0;
}
