// Whole objects through the binary, the XML and the XML file encoding, in memory, for tests of serialisable objects and messages.
#pragma once

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace streamroundtrip {

// The readers answer the streamer's state at the end.
inline std::string writeBinary(SERI::IComplexType& object)
{
    std::string bytes;
    SERI::CBinaryBufferWriter writer(bytes);
    SERI::CObj2ByteStream out(writer);
    out.streamComplexType(object);
    writer.flush();
    return bytes;
}

inline std::int32_t readBinary(const std::string& bytes, SERI::IComplexType& object)
{
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj in(reader);
    in.streamComplexType(object);
    return in.getState();
}

inline std::string writeXml(SERI::IComplexType& object)
{
    std::string text;
    {
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLStreamer out(writer);
        out.streamComplexType(object);
    }
    return text;
}

inline std::int32_t readXml(const std::string& text, SERI::IComplexType& object)
{
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXML2ObjStreamer in(reader);
    in.streamComplexType(object);
    return in.getState();
}

// The XML file dialect, framed by a "root" element as files are.
inline std::string writeXmlFile(SERI::IComplexType& object)
{
    std::string text = "<root>\r\n";
    {
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLENVStreamer out(writer);
        out.streamComplexType(object);
    }
    return text + "</root>\r\n";
}

inline std::int32_t readXmlFile(const std::string& text, SERI::IComplexType& object)
{
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXMLENV2ObjStreamer in(reader);
    in.streamComplexType(object);
    return in.getState();
}

}  // namespace streamroundtrip
