// Writes an object as one entry's file of a folder device: ".usd" as XML, other files by their ending, raw content as it is.
#pragma once

#include "SDDI/CDeviceCatalogWriter.h"

#include <string>
#include <utility>

namespace SDDWin32 {

class CWin32DeviceWriter : public SDDI::CDeviceCatalogWriter {
public:
    // `fileName`: the file's path below the data directory.
    explicit CWin32DeviceWriter(std::string fileName) : m_fileName(std::move(fileName)) {}

    const char* getClassName() const override { return "Win32DeviceWriter"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogWriter::write;
    // True once the object reached the file (committed); false, with an Error
    // line naming the file, otherwise, and the old file stays as it was. An
    // object that is also `SDDI::IRawContent` becomes the file's bytes.
    bool write(SERI::IComplexType& object) override;

private:
    bool writeRaw(const std::string& bytes);

    std::string m_fileName;
};

}  // namespace SDDWin32
