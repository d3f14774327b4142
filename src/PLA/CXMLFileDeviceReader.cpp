#include "PLA/CXMLFileDeviceReader.h"

#include "PLA/CFolderBasedDeviceReader.h"
#include "PCC/CCatalogEntry.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/FileFormat.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace PLA {

std::string CXMLFileDeviceReader::fileOf(const std::string& basePath, const PCC::CCatalogEntryRef& entry)
{
    if (entry.isNull()) {
        return {};
    }
    std::string parentPath;
    entry->getParentPath(parentPath);
    return basePath + "\\" + parentPath + "\\" + entry->getNodeName();
}

CXMLFileDeviceReader::CXMLFileDeviceReader(const std::string& basePath, const PCC::CCatalogEntryRef& entry)
    : m_fileName(basePath.empty() ? (entry.isNull() ? std::string() : entry->getNodeName()) : fileOf(basePath, entry))
{
}

void CXMLFileDeviceReader::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

bool CXMLFileDeviceReader::read(SERI::IComplexType& object)
{
    return !m_fileName.empty() && CFolderBasedDeviceReader::readObjectFile(m_fileName, SERI::kFormatXml, object);
}

CXMLFileDeviceWriter::CXMLFileDeviceWriter(const std::string& basePath, const PCC::CCatalogEntryRef& entry)
    : m_fileName(CXMLFileDeviceReader::fileOf(basePath, entry))
{
}

void CXMLFileDeviceWriter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

bool CXMLFileDeviceWriter::write(SERI::IComplexType& object)
{
    if (m_fileName.find('|') != std::string::npos) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                    "Win32DeviceWriter: an archive member is not written: " + m_fileName);
        return false;
    }
    return !m_fileName.empty() && CFolderBasedDeviceReader::writeObjectFile(m_fileName, SERI::kFormatByName, object);
}

}  // namespace PLA
