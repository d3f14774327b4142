// Reads one entry's file of a folder device into an object: ".usd" as XML, other files by their ending, raw content as it is.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"

#include <string>
#include <utility>

namespace SDDWin32 {

class CWin32DeviceReader : public SDDI::CDeviceCatalogReader {
public:
    // `fileName`: the file's path below the data directory.
    explicit CWin32DeviceReader(std::string fileName) : m_fileName(std::move(fileName)) {}

    const char* getClassName() const override { return "Win32DeviceReader"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogReader::read;
    // False, with an Error line naming the file, when it cannot be opened or
    // does not hold such an object.
    // An object that is also `SDDI::IRawContent` takes the file's bytes.
    bool read(SERI::IComplexType& object) override;

private:
    std::string m_fileName;
};

}  // namespace SDDWin32
