// Reads objects from a file in the encoding its name chooses: XML file dialect, text or binary.
#pragma once

#include "SERI/FileFormat.h"
#include "SERI/IInputStreamer.h"
#include "BTI/ITypedReader.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SERI {

// Wraps the streamer of the encoding (`CXMLENV2ObjStreamer`,
// `CString2ObjStreamer` or `CByteStream2Obj`) on a `CBufferedFileReader`,
// which also reads members of container files ("startupscripts.zip|a.xml"),
// and hands every operation on to it while its state is good.
//
// A file that cannot be opened or read leaves the object not good (state 2);
// the caller reports it.
class CTextFileInput : public IInputStreamer {
public:
    // `flag` is not used.
    CTextFileInput(const std::string& name, const std::string& directory, std::int32_t format, bool flag);
    explicit CTextFileInput(const std::string& name, std::int32_t format = kFormatByName);
    // On a typed reader that exists (asserted, "CTextFileInput").
    CTextFileInput(MMU::CRcPtr<BTI::ITypedReader> reader, std::int32_t format);
    ~CTextFileInput() override;

    FileFormat getFormat() const { return m_format; }

    void endObject(ISerContext& context) override;
    ISerContext& beginObject() override;
    std::int32_t getPosition() const override;
    // The state is good and so is the wrapped streamer.
    bool isGood() const override;
    bool isAtEnd() const override;
    // The wrapped streamer's state; 2 when there is none.
    std::int32_t getState() const override;
    void seek(std::int32_t position) override;
    const AliasList& getAliasList() const override;

    IInputStreamer& readChar(char& value) override;
    IInputStreamer& readByteArray(BTI::CByteArray& value) override;
    IInputStreamer& readFloat(float& value) override;
    IInputStreamer& readUShort(std::uint16_t& value) override;
    IInputStreamer& readULong(std::uint32_t& value) override;
    IInputStreamer& readString(std::string& value) override;
    IInputStreamer& readShort(std::int16_t& value) override;
    IInputStreamer& readLong(std::int32_t& value) override;
    IInputStreamer& readDouble(double& value) override;
    IInputStreamer& readUChar(std::uint8_t& value) override;
    IInputStreamer& readBool(bool& value) override;
    void readComplexAttribute(CComplexAttribute& attribute) override;
    void readCollection(ICollectionAttribute& collection) override;
    void readSimpleAttribute(ISimpleAttribute& attribute) override;
    void readComplexType(IComplexType& object) override;
    std::int32_t readRaw(void* buffer, std::int32_t length) override;

private:
    void open(const std::string& name, const std::string& directory, std::int32_t format);
    void createStreamer();
    // The wrapped streamer, when there is one and its state is good.
    IInputStreamer* active() const;

    FileFormat m_format{kFormatBinary};
    MMU::CRcPtr<BTI::ITypedReader> m_reader;
    ObjectList m_objects;
    std::unique_ptr<IInputStreamer> m_streamer;
};

}  // namespace SERI
