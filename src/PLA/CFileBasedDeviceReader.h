// The reader and the writer of a file-based device's entry: a binary object file in the folder the catalog names.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CatalogRefs.h"

#include <string>

namespace PLA {

class CStorageHandler;

// Both address the file at the device path, "\", the entry's parent path,
// "\" and the entry's name, through the storage handler.
class CFileBasedDeviceReader : public SDDI::CDeviceCatalogReader {
public:
    CFileBasedDeviceReader(CStorageHandler* storageHandler, const PCC::CCatalogEntryRef& entry,
                           const std::string& devicePath);

    const char* getClassName() const override { return "FILE_BASESD_DEVICE_READER"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& object) override;

private:
    std::string m_fileName;
    std::string m_pathName;
    std::string m_path;
    CStorageHandler* m_storageHandler{nullptr};
};

class CFileBasedDeviceWriter : public SDDI::CDeviceCatalogWriter {
public:
    CFileBasedDeviceWriter(CStorageHandler* storageHandler, const PCC::CCatalogEntryRef& entry,
                           const std::string& devicePath);

    const char* getClassName() const override { return "FILE_BASESD_DEVICE_WRITER"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogWriter::write;
    // True once the file is written and committed.
    bool write(SERI::IComplexType& object) override;

private:
    std::string m_fileName;
    std::string m_path;
    CStorageHandler* m_storageHandler{nullptr};
};

}  // namespace PLA
