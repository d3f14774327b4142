// Fuzz target: a document in the XML file dialect from outside, parsed and read into objects of every attribute kind.

#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/CXMLENVParser.h"
#include "support/CFuzzEnvironment.h"
#include "support/CSerialSample.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    // The text reader wants a zero byte behind its input, as the file reader gives it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::IStreamer::ObjectList objects;
    SERI::CXMLENV2ObjStreamer streamer(reader, &objects);
    fuzzsupport::readSample(streamer);

    // The parser on its own, as other subsystems use it, from memory.
    SERI::CXMLENVParser parser;
    parser.parse(text.data(), text.size());
    return 0;
}
