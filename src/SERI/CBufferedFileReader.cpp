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
}

CBufferedFileReader::~CBufferedFileReader() = default;

std::int32_t CBufferedFileReader::getPosition() const
{
    return m_inner != nullptr ? m_inner->getPosition() : 0;
}

bool CBufferedFileReader::isAtEnd() const
{
    return m_inner == nullptr || m_inner->isAtEnd();
}

bool CBufferedFileReader::isGood() const
{
    return m_inner != nullptr && m_inner->isGood();
}

BTI::ITypedReader& CBufferedFileReader::readUChar(std::uint8_t& value)
{
    if (m_inner != nullptr) {
        m_inner->readUChar(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readByteArray(BTI::CByteArray& value)
{
    if (m_inner != nullptr) {
        m_inner->readByteArray(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readUShort(std::uint16_t& value)
{
    if (m_inner != nullptr) {
        m_inner->readUShort(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readULong(std::uint32_t& value)
{
    if (m_inner != nullptr) {
        m_inner->readULong(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readString(std::string& value)
{
    if (m_inner != nullptr) {
        m_inner->readString(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readShort(std::int16_t& value)
{
    if (m_inner != nullptr) {
        m_inner->readShort(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readLong(std::int32_t& value)
{
    if (m_inner != nullptr) {
        m_inner->readLong(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readFloat(float& value)
{
    if (m_inner != nullptr) {
        m_inner->readFloat(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readDouble(double& value)
{
    if (m_inner != nullptr) {
        m_inner->readDouble(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readChar(char& value)
{
    if (m_inner != nullptr) {
        m_inner->readChar(value);
    }
    return *this;
}

BTI::ITypedReader& CBufferedFileReader::readBool(bool& value)
{
    if (m_inner != nullptr) {
        m_inner->readBool(value);
    }
    return *this;
}

std::int32_t CBufferedFileReader::readRaw(void* buffer, std::int32_t count)
{
    return m_inner != nullptr ? m_inner->readRaw(buffer, count) : 0;
}

void CBufferedFileReader::seek(std::int32_t position)
{
    if (m_inner != nullptr) {
        m_inner->seek(position);
    }
}

}  // namespace SERI
