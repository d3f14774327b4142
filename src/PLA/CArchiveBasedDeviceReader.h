// The reader and the writer of an archive-based device's entry: the entry's object, addressed by class name and object id.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CatalogRefs.h"

#include <cstdint>
#include <string>

namespace PLA {

class CStorageHandler;

// The class name is the entry's `VXK_PERSISTENT_CLASS_NAME`, else the name of
// its folder; the object id its `VXK_PERSISTENT_OBJECT_ID` (0 when missing).
struct CArchiveEntryAddress {
    std::string className;
    std::uint16_t objectId{0};

    static CArchiveEntryAddress of(const PCC::CCatalogEntryRef& entry);
};

class CArchiveBasedDeviceReader : public SDDI::CDeviceCatalogReader {
public:
    // The device path is not used: the object lives in its class's archive.
    CArchiveBasedDeviceReader(CStorageHandler* storageHandler, const PCC::CCatalogEntryRef& entry,
                              const std::string& devicePath);

    const char* getClassName() const override { return "ARCHIVE_BASESD_DEVICE_READER"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogReader::read;
    // Loads the stored object into `object` under the entry's id.
    bool read(SERI::IComplexType& object) override;

private:
    std::string m_className;
    std::uint16_t m_objectId{0};
    std::string m_fileName;
    CStorageHandler* m_storageHandler{nullptr};
};

class CArchiveBasedDeviceWriter : public SDDI::CDeviceCatalogWriter {
public:
    CArchiveBasedDeviceWriter(CStorageHandler* storageHandler, const PCC::CCatalogEntryRef& entry);

    const char* getClassName() const override { return "ARCHIVE_BASESD_DEVICE_WRITER"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogWriter::write;
    // Stores `object` under the entry's id and answers once it is stored;
    // false for an entry without an id.
    bool write(SERI::IComplexType& object) override;

private:
    std::string m_className;
    std::uint16_t m_objectId{0};
    CStorageHandler* m_storageHandler{nullptr};
};

}  // namespace PLA
