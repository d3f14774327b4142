// The part the binary and text input streamers share: a typed reader underneath and the value reads.
#pragma once

#include "SERI/IInputStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class ITypedReader;
}

namespace SERI {

// Position, end and seek are the typed reader's; the stream is good while its
// state is good and the reader is. Each typed value is one read of the
// reader, when the encoding finds input for it (`canReadValue`); a read the
// reader refused before the end of the input is the encoding's to report
// (`reportUnreadableValue`). Raw bytes come from the reader unchecked. The
// encoding reads the objects, attributes and collections, and gives out its
// own attribute sink.
class CTypedReaderStreamer : public IInputStreamer {
public:
    void endObject(ISerContext& /*context*/) override {}
    std::int32_t getPosition() const override;
    bool isGood() const override;
    bool isAtEnd() const override;
    void seek(std::int32_t position) override;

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
    std::int32_t readRaw(void* buffer, std::int32_t length) override;

protected:
    CTypedReaderStreamer(BTI::ITypedReader& reader, ObjectList* objectList);

    // Whether there is input for a value; otherwise the encoding has reported it.
    virtual bool canReadValue() = 0;
    // The reader refused a value before the end of the input.
    virtual void reportUnreadableValue() = 0;

    BTI::ITypedReader* m_reader{nullptr};

private:
    // Runs one typed read of the reader.
    template <typename Read> IInputStreamer& readValue(Read&& read);
};

}  // namespace SERI
