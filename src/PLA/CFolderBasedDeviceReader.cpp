#include "PLA/CFolderBasedDeviceReader.h"

#include "PLA/CRawRecords.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/IRawContent.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace PLA {

namespace {

constexpr std::int32_t kPropertyObjectIdFolderBasedDeviceReader = 45;

void traceErrorFolderBasedDeviceReader(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

std::string CFolderBasedDeviceReader::fileOf(const std::string& folderPath, const PCC::CCatalogEntryRef& entry)
{
    if (entry.isNull()) {
        return {};
    }
    std::string parentPath;
    entry->getParentPath(parentPath);
    // The root folder is named like the device; it is the folder itself.
    const std::string::size_type separator = parentPath.find('\\');
    const std::string below = separator == std::string::npos ? std::string() : parentPath.substr(separator + 1) + "\\";
    return folderPath + "\\" + below + entry->getNodeName();
}

bool CFolderBasedDeviceReader::readObjectFile(const std::string& fileName, std::int32_t format,
                                              SERI::IComplexType& object)
{
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
        // The file's bytes as they are (a host's file).
        if (CRawRecords::readFile(fileName, raw->rawBytes())) {
            return true;
        }
        traceErrorFolderBasedDeviceReader(std::string("cannot read ") + fileName);
        return false;
    }
    SERI::CTextFileInput input(fileName, format);
    if (!input.isGood()) {
        traceErrorFolderBasedDeviceReader(std::string("cannot open ") + fileName);
        return false;
    }
    input.streamComplexType(object);
    if (input.getState() != SERI::kStateGood) {
        traceErrorFolderBasedDeviceReader(fileName + " is damaged or holds no " + object.getClassName());
        return false;
    }
    return true;
}

bool CFolderBasedDeviceReader::writeObjectFile(const std::string& fileName, std::int32_t format,
                                               SERI::IComplexType& object)
{
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
        if (SDDI::storeRawFile(fileName, raw->rawBytes())) {
            return true;
        }
        traceErrorFolderBasedDeviceReader("writing " + fileName + " failed");
        return false;
    }
    SERI::CTextFileOutput output(0, fileName, format);
    bool written = false;
    if (output.isGood()) {
        output.streamComplexType(object);
        written = output.getState() == SERI::kStateGood && output.commit();
    }
    if (!written) {
        traceErrorFolderBasedDeviceReader("writing " + fileName + " failed");
    }
    return written;
}

CFolderBasedDeviceReader::CFolderBasedDeviceReader(const std::string& folderPath, const PCC::CCatalogEntryRef& entry,
                                                   std::int32_t format)
    : m_fileName(fileOf(folderPath, entry)), m_format(format)
{
}

void CFolderBasedDeviceReader::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

bool CFolderBasedDeviceReader::read(SERI::IComplexType& object)
{
    return !m_fileName.empty() && readObjectFile(m_fileName, m_format, object);
}

CFolderBasedDeviceWriter::CFolderBasedDeviceWriter(const std::string& folderPath, const PCC::CCatalogEntryRef& entry,
                                                   std::int32_t format)
    : m_fileName(CFolderBasedDeviceReader::fileOf(folderPath, entry)), m_format(format)
{
    const PARI::CParameterRef id =
        entry.isNull() ? PARI::CParameterRef() : entry->getProperty(kPropertyObjectIdFolderBasedDeviceReader);
    if (id && id->getValue() != nullptr) {
        m_objectId = static_cast<std::uint16_t>(id->getValue()->getLong());
    }
}

void CFolderBasedDeviceWriter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

bool CFolderBasedDeviceWriter::write(SERI::IComplexType& object)
{
    if (m_fileName.empty()) {
        return false;
    }
    object.setObjectId(m_objectId);
    return CFolderBasedDeviceReader::writeObjectFile(m_fileName, m_format, object);
}

}  // namespace PLA
