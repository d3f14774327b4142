// Writes objects to a file in the encoding its name chooses: XML file dialect, text or binary.
#pragma once

#include "SERI/FileFormat.h"
#include "SERI/IOutputStreamer.h"
#include "BTI/ITypedWriter.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SERI {

class CBufferedFileWriter;

// Wraps the streamer of the encoding (`CObj2XMLENVStreamer`,
// `CObj2StringStreamer` or `CObj2ByteStream`) on a `CBufferedFileWriter`, and
// hands every operation on to it; the text and binary streamers' sinks come
// back here, so every attribute passes this object. An XML document is framed
// by a "root" element, closed by `commit`. The file takes its new content only
// on `commit`, which answers whether all of it was stored; destroying the
// object without it leaves the file as it was.
//
// A file that cannot be written leaves the object not good (state 2): then
// nothing is written, and the caller reports it.
class CTextFileOutput : public IOutputStreamer {
public:
    explicit CTextFileOutput(const std::string& name, std::int32_t format = kFormatByName);
    CTextFileOutput(std::int32_t mode, const std::string& name, std::int32_t format);
    // On a typed writer that exists and is good (asserted, "CTextFileOutput").
    CTextFileOutput(MMU::CRcPtr<BTI::ITypedWriter> writer, std::int32_t format);
    ~CTextFileOutput() override;

    FileFormat getFormat() const { return m_format; }

    void endObject(ISerContext& context) override;
    ISerContext& beginObject() override;
    std::int32_t getPosition() const override;
    // The typed writer is good and so is the wrapped streamer.
    bool isGood() const override;
    // The wrapped streamer's state; 2 when there is none.
    std::int32_t getState() const override;
    void seek(std::int32_t position) override;
    void flush() override;
    // Ends the document and stores the file (on a typed writer of the
    // caller: flushes it); true when all of it reached the file. Afterwards
    // nothing more is written.
    bool commit();

    IOutputStreamer& writeChar(char value) override;
    IOutputStreamer& writeByteArray(const BTI::CByteArray& value) override;
    IOutputStreamer& writeBool(bool value) override;
    IOutputStreamer& writeUChar(std::uint8_t value) override;
    void writeComplexAttribute(CComplexAttribute& attribute) override;
    IOutputStreamer& writeString(const std::string& value) override;
    IOutputStreamer& writeDouble(double value) override;
    IOutputStreamer& writeFloat(float value) override;
    IOutputStreamer& writeLong(std::int32_t value) override;
    IOutputStreamer& writeULong(std::uint32_t value) override;
    IOutputStreamer& writeShort(std::int16_t value) override;
    IOutputStreamer& writeUShort(std::uint16_t value) override;
    void writeSimpleAttribute(ISimpleAttribute& attribute) override;
    void writeCollection(ICollectionAttribute& collection) override;
    void writeComplexType(IComplexType& object) override;
    std::int32_t writeRaw(const char* text, std::int32_t length) override;

private:
    void open(std::int32_t mode, const std::string& name, std::int32_t format);
    void createStreamer();

    FileFormat m_format{kFormatBinary};
    MMU::CRcPtr<BTI::ITypedWriter> m_writer;
    // The file writer when this object opened the file itself.
    CBufferedFileWriter* m_file{nullptr};
    bool m_committed{false};
    ObjectList m_objects;
    std::unique_ptr<IOutputStreamer> m_streamer;
};

}  // namespace SERI
