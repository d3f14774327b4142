#include "PLA/CFileBasedDeviceReader.h"

#include "PLA/CFileBasedDeviceNodeFactory.h"
#include "PLA/CStorageHandler.h"
#include "PCC/CCatalogEntry.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace PLA {

CFileBasedDeviceReader::CFileBasedDeviceReader(CStorageHandler* storageHandler, const PCC::CCatalogEntryRef& entry,
                                               const std::string& devicePath)
    : m_storageHandler(storageHandler)
{
    VXK_CHECK(storageHandler != nullptr, "CFileBasedDeviceReader", 15);
    if (VXK_CHECK(!entry.isNull(), "CFileBasedDeviceReader", 16)) {
        m_fileName = entry->getNodeName();
        m_path = CFileBasedDeviceNodeFactory::pathOf(devicePath, *entry);
        m_pathName = m_path.size() > m_fileName.size() ? m_path.substr(0, m_path.size() - m_fileName.size() - 1) : "";
    }
}

void CFileBasedDeviceReader::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PathName", m_pathName));
}

bool CFileBasedDeviceReader::read(SERI::IComplexType& object)
{
    // The whole path as the name: a file of the data drive is opened by its
    // name below the data directory, whatever the folder.
    return m_storageHandler != nullptr && !m_path.empty() && m_storageHandler->loadSerializable(&object, "", m_path);
}

CFileBasedDeviceWriter::CFileBasedDeviceWriter(CStorageHandler* storageHandler, const PCC::CCatalogEntryRef& entry,
                                               const std::string& devicePath)
    : m_storageHandler(storageHandler)
{
    VXK_CHECK(storageHandler != nullptr, "CFileBasedDeviceWriter", 39);
    if (VXK_CHECK(!entry.isNull(), "CFileBasedDeviceWriter", 40)) {
        m_fileName = entry->getNodeName();
        m_path = CFileBasedDeviceNodeFactory::pathOf(devicePath, *entry);
    }
}

void CFileBasedDeviceWriter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

bool CFileBasedDeviceWriter::write(SERI::IComplexType& object)
{
    return m_storageHandler != nullptr && !m_path.empty() && m_storageHandler->storeSerializable(&object, m_path);
}

}  // namespace PLA
