#include "SERI/CBufferedFileReader.h"

#include "SERI/CBinaryReader.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/FileAccess.h"
#include "SERI/FileFormat.h"
#include "SERI/IFileContainer.h"
#include "SERI/SerialTrace.h"
#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <utility>

namespace SERI {

namespace {

bool isOnDataDrive(const std::string& path)
{
    return path.size() >= 2 && (path[0] == 'v' || path[0] == 'V') && path[1] == ':';
}

MMU::CRcPtr<FSAI::IReader> openFile(const std::string& name, const std::string& directory)
{
    std::string fullPath = directory;
    if (!fullPath.empty() && fullPath.back() != '\\') {
        fullPath += '\\';
    }
    fullPath += name;
    const std::size_t separator = name.rfind('\\');
    const std::string shortName = separator == std::string::npos ? name : name.substr(separator + 1);
    if (shortName.find('|') != std::string::npos) {
        return IFileContainer::CFactory::instance().openFile(shortName);
    }
    if (!isOnDataDrive(fullPath) && fullPath.find_first_of("\\/") != std::string::npos) {
        MMU::CRcPtr<FSAI::IReader> file = openFileReader(fullPath, "CBufferedFileReader");
        if (!file.isNull()) {
            return file;
        }
    }
    return openFileReader(name, "CBufferedFileReader");
}

}  // namespace

CBufferedFileReader::CBufferedFileReader(const std::string& name, const std::string& directory, std::int32_t format,
                                         bool /*flag*/)
{
    MMU::CRcPtr<FSAI::IReader> file = openFile(name, directory);
    if (file.isNull() || !file->isGood()) {
        return;
    }
    if (chooseFileFormat(name, format) == kFormatBinary) {
        m_inner = std::make_unique<CBinaryReader>(std::move(file));
        setSource(m_inner.get());
        return;
    }
    file->seek(0, FSAI::kSeekFromEnd);
    const std::int32_t size = file->tell();
    file->seek(0, FSAI::kSeekFromStart);
    if (size < 0) {
        traceSerialError("CBufferedFileReader: cannot tell the size of ", name);
        return;
    }
    // One byte more than the file: the text reader wants a zero byte behind its input.
    m_content = std::make_unique<char[]>(static_cast<std::size_t>(size) + 1);
    if (size > 0 && file->read(m_content.get(), size) != size) {
        traceSerialError("CBufferedFileReader: cannot read all of ", name);
        m_content.reset();
        return;
    }
    m_content[static_cast<std::size_t>(size)] = '\0';
    m_inner = std::make_unique<CStringBufferReader>(m_content.get(), size);
    setSource(m_inner.get());
}

CBufferedFileReader::~CBufferedFileReader() = default;

}  // namespace SERI
