// The reader and the writer of a folder-based device's entry: an object file (XML or binary) in the device's folder.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CatalogRefs.h"

#include <cstdint>
#include <string>

namespace PLA {

// Both address the file at the folder path, "\", the entry's parent path
// below the device's root folder (with a "\" after it; nothing for an entry
// of the root) and the entry's name. Every `read` and `write` opens the file
// anew; a write is committed before it answers.
class CFolderBasedDeviceReader : public SDDI::CDeviceCatalogReader {
public:
    CFolderBasedDeviceReader(const std::string& folderPath, const PCC::CCatalogEntryRef& entry, std::int32_t format);

    const char* getClassName() const override { return "CFolderBasedDeviceReader"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& object) override;

    const std::string& getFileName() const { return m_fileName; }
    // The file of `entry` in the folder `folderPath`; empty without an entry.
    static std::string fileOf(const std::string& folderPath, const PCC::CCatalogEntryRef& entry);
    // Reads `object` from the object file; false (an Error line) when it
    // cannot be opened or does not hold such an object.
    static bool readObjectFile(const std::string& fileName, std::int32_t format, SERI::IComplexType& object);
    // Writes `object` as the object file and commits it; false (an Error
    // line) when it did not reach the disk.
    static bool writeObjectFile(const std::string& fileName, std::int32_t format, SERI::IComplexType& object);

private:
    std::string m_fileName;
    std::int32_t m_format{0};
};

class CFolderBasedDeviceWriter : public SDDI::CDeviceCatalogWriter {
public:
    CFolderBasedDeviceWriter(const std::string& folderPath, const PCC::CCatalogEntryRef& entry, std::int32_t format);

    const char* getClassName() const override { return "CFolderBasedDeviceWriter"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogWriter::write;
    // The object takes the entry's object id first.
    bool write(SERI::IComplexType& object) override;

    const std::string& getFileName() const { return m_fileName; }

private:
    std::string m_fileName;
    std::uint16_t m_objectId{0};
    std::int32_t m_format{0};
};

}  // namespace PLA
