// Fuzz target: stored and user pattern files, read as an element tree packer in the XML file dialect and in the binary form; a tree read is written again and its patterns copied.

#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CElementTreePacker.h"
#include "USP/CErrorManager.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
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

struct SProcessorParts {
    USP::CDefaultErrorTable errorTable;
    USP::CErrorManager errorManager{errorTable};
    USP::CElementErrorForwarder elementErrors{errorManager};
    USP::CMachineDefaultFactory machineDefaults;
    USP::COperandFactory operands{&machineDefaults};
    USP::CElementFactory factory{elementErrors, operands};
};

void readTree(SERI::IInputStreamer& in, SProcessorParts& parts)
{
    USP::CElementTreePacker packer(parts.factory, parts.operands, parts.errorManager);
    in.streamComplexType(packer);
    if (in.getState() != SERI::kStateGood || packer.getElementTree() == nullptr) {
        return;
    }
    std::string bytes;
    SERI::IStreamer::ObjectList objects;
    SERI::CBinaryBufferWriter writer(bytes);
    SERI::CObj2ByteStream out(writer, &objects);
    out.streamComplexType(packer);
    for (std::int32_t i = 0; packer.getPattern(i); ++i) {
        packer.copyPattern(i);
    }
    packer.commitTemporaryLayer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const void* bytes = data != nullptr ? static_cast<const void*>(data) : "";
    SProcessorParts parts;
    {
        SERI::IStreamer::ObjectList objects;
        SERI::CBinaryBufferReader reader(bytes, static_cast<std::int32_t>(size));
        SERI::CByteStream2Obj streamer(reader, &objects);
        readTree(streamer, parts);
    }
    {
        SERI::IStreamer::ObjectList objects;
        SERI::CStringBufferReader reader(static_cast<const char*>(bytes), static_cast<std::int32_t>(size));
        SERI::CXMLENV2ObjStreamer streamer(reader, &objects);
        readTree(streamer, parts);
    }
    return 0;
}
