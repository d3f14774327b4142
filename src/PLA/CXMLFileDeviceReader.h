// The reader and the writer of an XML-file device's entry: an object file of the XML dialect.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CatalogRefs.h"

#include <string>

namespace PLA {

// With an empty base path the reader reads the file named by the entry
// ("Practical.zip|one.xml", a member of the device's archive); otherwise,
// as the writer always, the base path, "\", the entry's parent path, "\"
// and the entry's name.
class CXMLFileDeviceReader : public SDDI::CDeviceCatalogReader {
public:
    CXMLFileDeviceReader(const std::string& basePath, const PCC::CCatalogEntryRef& entry);

    const char* getClassName() const override { return "Win32DeviceReader"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& object) override;

    const std::string& getFileName() const { return m_fileName; }
    // The base path, "\", the entry's parent path, "\" and its name.
    static std::string fileOf(const std::string& basePath, const PCC::CCatalogEntryRef& entry);

private:
    std::string m_fileName;
};

// Writes by the ending of the file name and keeps the object's own id. A
// name that addresses an archive member ("a.zip|b.xml") is not written: the
// archives are read-only (an Error line).
class CXMLFileDeviceWriter : public SDDI::CDeviceCatalogWriter {
public:
    CXMLFileDeviceWriter(const std::string& basePath, const PCC::CCatalogEntryRef& entry);

    const char* getClassName() const override { return "Win32DeviceWriter"; }
    void describe(SERI::ISerContext& context) override;

    using SDDI::CDeviceCatalogWriter::write;
    bool write(SERI::IComplexType& object) override;

    const std::string& getFileName() const { return m_fileName; }

private:
    std::string m_fileName;
};

}  // namespace PLA
