// The reader a stitch-out hands to the embroidery: the design's bytes the host sent, read once.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"

#include <memory>
#include <string>

namespace ADX {

class IAdxEmmReaderDoneCallback;

// Holds the bytes of the request (a copy of the command's own) and the
// command as its done callback, so a command the service has let go still
// takes the report harmlessly. The first `read` fills the object and reports
// `onReadDone`; a reader released without a read reports `onCancel`. Each
// report comes once, on the thread that reads or releases the reader.
class CAdxEmmReader final : public SDDI::CDeviceCatalogReader {
public:
    CAdxEmmReader(std::string bytes, std::shared_ptr<IAdxEmmReaderDoneCallback> callback);
    ~CAdxEmmReader() override;

    CAdxEmmReader(const CAdxEmmReader&) = delete;
    CAdxEmmReader& operator=(const CAdxEmmReader&) = delete;

    const char* getClassName() const override { return ""; }

    using SDDI::CDeviceCatalogReader::read;
    // An object that is raw content takes the bytes as they are; any other
    // reads itself from them in the binary object format. False when they
    // do not hold such an object (the read is reported done all the same).
    bool read(SERI::IComplexType& object) override;

private:
    std::string m_bytes;
    std::shared_ptr<IAdxEmmReaderDoneCallback> m_callback;
};

}  // namespace ADX
