#include "PLA/CFlashFileArchive.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAI/IReader.h"
#include "FSAI/IWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace PLA {

namespace {

constexpr const char* kNewFilePrefix = "xx";
constexpr const char* kOldFilePrefix = "yy";
// A damaged archive is kept under its name with this suffix before it is
// rewritten.
constexpr const char* kDamagedSuffix = ".damaged";

class CHeader {
public:
    std::uint16_t classId{0};
    std::uint16_t objectId{0};
    std::uint32_t length{0};

    bool isFree() const { return classId == 0 || objectId == 0; }
    bool isEmptyMarker() const { return classId == 0 && objectId == 0 && length == 0; }
};

void traceFlashFileArchive(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, level)) {
        TCSI::trace(TCSI::Channel::PLA, level, TCSI::kDefault, text);
    }
}

CHeader decodeHeader(const std::uint8_t* bytes)
{
    CHeader header;
    header.classId = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    header.objectId = static_cast<std::uint16_t>(bytes[2] | (bytes[3] << 8));
    header.length = static_cast<std::uint32_t>(bytes[4]) | (static_cast<std::uint32_t>(bytes[5]) << 8) |
                    (static_cast<std::uint32_t>(bytes[6]) << 16) | (static_cast<std::uint32_t>(bytes[7]) << 24);
    return header;
}

void encodeHeader(const CHeader& header, std::uint8_t* bytes)
{
    bytes[0] = static_cast<std::uint8_t>(header.classId);
    bytes[1] = static_cast<std::uint8_t>(header.classId >> 8);
    bytes[2] = static_cast<std::uint8_t>(header.objectId);
    bytes[3] = static_cast<std::uint8_t>(header.objectId >> 8);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[4 + i] = static_cast<std::uint8_t>(header.length >> (8 * i));
    }
}

// The header that marks a record of `length` bytes free.
std::vector<std::uint8_t> freeHeader(std::uint32_t length)
{
    std::vector<std::uint8_t> header(CFlashFileArchive::kHeaderSize);
    encodeHeader(CHeader{0, 0, length}, header.data());
    return header;
}

// The temporary beside the archive: the prefix goes before the file's own
// name, so that it lies in the archive's folder.
std::string besideArchive(const std::string& fileName, const char* prefix)
{
    const std::size_t separator = fileName.find_last_of("\\/");
    if (separator == std::string::npos) {
        return prefix + fileName;
    }
    return fileName.substr(0, separator + 1) + prefix + fileName.substr(separator + 1);
}

FSAI::IArchiveAccess* createArchiveFile(const std::string& name)
{
    return new CFlashFileArchive(name);
}

std::unique_ptr<FSAI::IReader> openReader(const std::string& name)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    return std::unique_ptr<FSAI::IReader>(access != nullptr ? access->createReader(name) : nullptr);
}

std::unique_ptr<FSAI::IWriter> openWriter(const std::string& name, bool truncate)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    return std::unique_ptr<FSAI::IWriter>(access != nullptr ? access->createWriter(name, truncate) : nullptr);
}

// Reads exactly `count` bytes at `offset`.
bool readAt(FSAI::IReader& reader, std::uint32_t offset, void* buffer, std::uint32_t count)
{
    if (reader.seek(static_cast<std::int32_t>(offset), FSAI::kSeekFromStart) != 0) {
        return false;
    }
    return count == 0 || reader.read(buffer, static_cast<std::int32_t>(count)) == static_cast<std::int32_t>(count);
}

std::uint32_t fileSize(FSAI::IReader& reader)
{
    if (reader.seek(0, FSAI::kSeekFromEnd) != 0) {
        return 0;
    }
    const std::int32_t size = reader.tell();
    return size > 0 ? static_cast<std::uint32_t>(size) : 0;
}

}  // namespace

CFlashFileArchive::CFlashFileArchive(std::string fileName) : m_fileName(std::move(fileName))
{
}

void CFlashFileArchive::registerArchiveKind()
{
    FSAI::IArchiveAccess::registerArchiveCreator(FSAI::IArchiveAccess::kObjectArchiveFile, &createArchiveFile);
}

std::uint32_t CFlashFileArchive::recordLength(std::uint32_t byteCount)
{
    return (byteCount + kHeaderSize + kRecordAlignment - 1) / kRecordAlignment * kRecordAlignment;
}

std::uint32_t CFlashFileArchive::makeKey(std::uint16_t classId, std::uint16_t objectId)
{
    return (static_cast<std::uint32_t>(objectId) << 16) | classId;
}

bool CFlashFileArchive::isDamaged()
{
    ensureIndex();
    return m_damaged;
}

// -- index -------------------------------------------------------------------

void CFlashFileArchive::ensureIndex()
{
    if (!m_indexLoaded) {
        loadIndex();
    }
}

void CFlashFileArchive::reportDamage(std::uint32_t offset, std::uint32_t length)
{
    m_damaged = true;
    traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + " is damaged: record at offset " +
                                            std::to_string(offset) + " with length " + std::to_string(length) +
                                            "; the rest of the archive is ignored");
}

void CFlashFileArchive::reportCutTail(std::uint32_t offset)
{
    m_cutTail = offset;
    traceFlashFileArchive(TCSI::kWarning, "CFlashFileArchive: " + m_fileName +
                                              " ends in a record cut short at offset " + std::to_string(offset) +
                                              " (a write that failed); it is cut off before the next change");
}

void CFlashFileArchive::loadIndex()
{
    m_indexLoaded = true;
    m_index.clear();
    m_superseded.clear();
    m_garbageBytes = 0;
    m_liveBytes = 0;
    m_damaged = false;
    m_cutTail.reset();
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access == nullptr) {
        return;
    }
    const std::string oldFile = besideArchive(m_fileName, kOldFilePrefix);
    if (!access->exists(m_fileName) && access->exists(oldFile)) {
        // A collection was interrupted between its two renames: the old
        // archive is complete.
        if (!access->renameFile(oldFile, m_fileName)) {
            traceFlashFileArchive(TCSI::kError,
                                  "CFlashFileArchive: could not restore " + m_fileName + " from " + oldFile);
        }
    }
    std::unique_ptr<FSAI::IReader> reader = openReader(m_fileName);
    if (reader == nullptr || !reader->isGood()) {
        return;
    }
    const std::uint32_t size = fileSize(*reader);
    std::vector<std::uint8_t> window;
    std::uint32_t windowStart = 0;
    std::uint32_t offset = 0;
    while (offset < size) {
        if (size - offset < kHeaderSize) {
            reportCutTail(offset);
            break;
        }
        if (window.empty() || offset + kHeaderSize > windowStart + window.size()) {
            windowStart = offset;
            window.resize(std::min(kIndexWindow, size - offset));
            if (!readAt(*reader, windowStart, window.data(), static_cast<std::uint32_t>(window.size()))) {
                reportDamage(offset, 0);
                break;
            }
        }
        const CHeader header = decodeHeader(window.data() + (offset - windowStart));
        if (header.isEmptyMarker()) {
            offset += kHeaderSize;
            continue;
        }
        if (header.length < kHeaderSize || header.length >= kLengthLimit) {
            reportDamage(offset, header.length);
            break;
        }
        if (header.length > size - offset) {
            reportCutTail(offset);
            break;
        }
        if (header.isFree()) {
            m_garbageBytes += header.length;
        } else {
            const std::uint32_t key = makeKey(header.classId, header.objectId);
            const auto earlier = m_index.find(key);
            if (earlier != m_index.end()) {
                // A grown object whose old record was not freed before a
                // crash: it is freed on disk before the next change, so that
                // it cannot come back once the later record is gone.
                m_superseded.push_back(earlier->second);
                m_garbageBytes += earlier->second.length;
                m_liveBytes -= earlier->second.length;
            }
            m_liveBytes += header.length;
            m_index[key] = CRecord{offset, header.length};
        }
        offset += header.length;
    }
}

const CFlashFileArchive::CRecord* CFlashFileArchive::findRecord(std::uint16_t classId, std::uint16_t objectId)
{
    ensureIndex();
    const auto found = m_index.find(makeKey(classId, objectId));
    return found == m_index.end() ? nullptr : &found->second;
}

// -- reading -----------------------------------------------------------------

bool CFlashFileArchive::getFirstObjectId(std::uint16_t& objectId, std::uint16_t& classId)
{
    ensureIndex();
    if (m_index.empty()) {
        return false;
    }
    m_iterationKey = m_index.begin()->first;
    objectId = static_cast<std::uint16_t>(m_iterationKey >> 16);
    classId = static_cast<std::uint16_t>(m_iterationKey & 0xFFFF);
    return true;
}

bool CFlashFileArchive::getNextObjectId(std::uint16_t& objectId, std::uint16_t& classId)
{
    ensureIndex();
    const auto next = m_index.upper_bound(m_iterationKey);
    if (next == m_index.end()) {
        return false;
    }
    m_iterationKey = next->first;
    objectId = static_cast<std::uint16_t>(m_iterationKey >> 16);
    classId = static_cast<std::uint16_t>(m_iterationKey & 0xFFFF);
    return true;
}

bool CFlashFileArchive::readObject(std::uint16_t classId, std::uint16_t objectId, std::string& bytes)
{
    std::uint32_t storedLength = 0;
    return readObjectStart(classId, objectId, kLengthLimit, bytes, storedLength);
}

bool CFlashFileArchive::readObjectStart(std::uint16_t classId, std::uint16_t objectId, std::uint32_t count,
                                        std::string& bytes, std::uint32_t& storedLength)
{
    const CRecord* record = findRecord(classId, objectId);
    if (record == nullptr) {
        return false;
    }
    std::unique_ptr<FSAI::IReader> reader = openReader(m_fileName);
    std::array<std::uint8_t, kHeaderSize> headerBytes{};
    if (reader == nullptr || !reader->isGood() || !readAt(*reader, record->offset, headerBytes.data(), kHeaderSize)) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive::findObject clsId:" + std::to_string(classId) +
                                                " objId:" + std::to_string(objectId) + " failed");
        return false;
    }
    const CHeader header = decodeHeader(headerBytes.data());
    if (header.classId != classId || header.objectId != objectId || header.length != record->length) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive::findObject clsId:" + std::to_string(classId) +
                                                " objId:" + std::to_string(objectId) + " failed");
        return false;
    }
    storedLength = header.length - kHeaderSize;
    std::string data(std::min(storedLength, count), '\0');
    if (!data.empty() &&
        reader->read(data.data(), static_cast<std::int32_t>(data.size())) != static_cast<std::int32_t>(data.size())) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + ": the record of class " +
                                                std::to_string(classId) + " object " + std::to_string(objectId) +
                                                " is cut short");
        return false;
    }
    bytes = std::move(data);
    return true;
}

// -- writing -----------------------------------------------------------------

bool CFlashFileArchive::writeObject(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes)
{
    if (classId == 0 || objectId == 0) {
        traceFlashFileArchive(TCSI::kError,
                              "CFlashFileArchive: " + m_fileName + ": an object needs a class id and an object id");
        return false;
    }
    if (!prepareChange()) {
        return false;
    }
    const CRecord* existing = findRecord(classId, objectId);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    if (existing != nullptr && existing->length >= size + kHeaderSize) {
        const std::uint32_t first = existing->offset + kHeaderSize;
        if (size == 0 || first / kAtomicBlock == (first + size - 1) / kAtomicBlock) {
            return writeInPlace(*existing, bytes);
        }
    }
    const std::optional<CRecord> old = existing != nullptr ? std::optional<CRecord>(*existing) : std::nullopt;
    if (!append(classId, objectId, bytes)) {
        return false;
    }
    // The new record is complete before the old one goes: after a crash in
    // between, the later record wins when the index is loaded.
    if (old.has_value() && !markFree(*old)) {
        traceFlashFileArchive(TCSI::kWarning, "CFlashFileArchive: " + m_fileName + ": the old record of class " +
                                                  std::to_string(classId) + " object " + std::to_string(objectId) +
                                                  " could not be freed");
    }
    collectGarbage(0);
    return true;
}

bool CFlashFileArchive::writeInPlace(const CRecord& record, const std::string& bytes)
{
    if (bytes.empty()) {
        return true;
    }
    const std::uint32_t offset = record.offset + kHeaderSize;
    if (!patchFile({CPatch{offset, std::vector<std::uint8_t>(bytes.begin(), bytes.end())}})) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + ": writing the record at offset " +
                                                std::to_string(record.offset) + " in place failed");
        return false;
    }
    return true;
}

bool CFlashFileArchive::writePatches(const std::vector<CPatch>& patches)
{
    std::unique_ptr<FSAI::IWriter> writer = openWriter(m_fileName, false);
    bool written = writer != nullptr && writer->isGood();
    for (const CPatch& patch : patches) {
        written = written && writer->seek(static_cast<std::int32_t>(patch.offset), FSAI::kSeekFromStart) &&
                  writer->write(patch.bytes.data(), static_cast<std::int32_t>(patch.bytes.size())) ==
                      static_cast<std::int32_t>(patch.bytes.size());
    }
    return written && writer->isGood() && writer->commit();
}

bool CFlashFileArchive::patchFile(const std::vector<CPatch>& patches)
{
    // The bytes the patches replace, to be written back when the commit
    // fails: its bytes may have reached the file all the same (a sync that
    // failed after the write), and a load must then still find the old ones.
    std::vector<CPatch> originals;
    {
        std::unique_ptr<FSAI::IReader> reader = openReader(m_fileName);
        if (reader == nullptr || !reader->isGood()) {
            return false;
        }
        for (const CPatch& patch : patches) {
            CPatch original{patch.offset, std::vector<std::uint8_t>(patch.bytes.size())};
            if (!readAt(*reader, patch.offset, original.bytes.data(), static_cast<std::uint32_t>(patch.bytes.size()))) {
                return false;
            }
            originals.push_back(std::move(original));
        }
    }
    if (writePatches(patches)) {
        return true;
    }
    if (!writePatches(originals)) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName +
                                                ": a change failed and its old bytes could not be written back");
    }
    // What the file holds now is read again.
    m_indexLoaded = false;
    return false;
}

bool CFlashFileArchive::cutOff(std::uint32_t offset)
{
    std::unique_ptr<FSAI::IWriter> writer = openWriter(m_fileName, false);
    const bool cut = writer != nullptr && writer->isGood() &&
                     writer->seek(static_cast<std::int32_t>(offset), FSAI::kSeekFromStart) && writer->truncate() &&
                     writer->commit();
    if (!cut) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + " could not be cut off at offset " +
                                                std::to_string(offset));
    }
    return cut;
}

bool CFlashFileArchive::append(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes)
{
    const auto size = static_cast<std::uint32_t>(bytes.size());
    if (size >= kLengthLimit - kHeaderSize - kRecordAlignment) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + ": an object of " +
                                                std::to_string(size) + " bytes is too big for an archive record");
        return false;
    }
    const std::uint32_t length = recordLength(size);
    std::unique_ptr<FSAI::IWriter> writer = openWriter(m_fileName, false);
    if (writer == nullptr || !writer->isGood()) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + " cannot be written");
        return false;
    }
    // Behind the last sound record: damaged bytes after it were dropped by
    // the rewrite, so this is the end of the file.
    if (!writer->seek(0, FSAI::kSeekFromEnd)) {
        return false;
    }
    const std::int32_t offset = writer->tell();
    if (offset < 0) {
        return false;
    }
    std::vector<std::uint8_t> record(length, 0);
    encodeHeader(CHeader{classId, objectId, length}, record.data());
    std::copy(bytes.begin(), bytes.end(), record.begin() + kHeaderSize);
    const std::int32_t written = writer->write(record.data(), static_cast<std::int32_t>(length));
    if (written != static_cast<std::int32_t>(length) || !writer->isGood() || !writer->commit()) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + ": writing a record failed");
        writer.reset();
        // Whatever part of the record reached the file (a full disk, a sync
        // that failed after the write) goes again: a load must not take it
        // for the object, nor for damage.
        cutOff(static_cast<std::uint32_t>(offset));
        m_indexLoaded = false;
        return false;
    }
    m_index[makeKey(classId, objectId)] = CRecord{static_cast<std::uint32_t>(offset), length};
    m_liveBytes += length;
    return true;
}

bool CFlashFileArchive::prepareChange()
{
    ensureIndex();
    if (m_damaged && !rewrite(0)) {
        traceFlashFileArchive(TCSI::kError,
                              "CFlashFileArchive: " + m_fileName + " stays damaged; nothing is written to it");
        return false;
    }
    if (m_cutTail.has_value()) {
        if (!cutOff(*m_cutTail)) {
            return false;
        }
        m_cutTail.reset();
    }
    return freeSuperseded();
}

bool CFlashFileArchive::freeSuperseded()
{
    if (m_superseded.empty()) {
        return true;
    }
    std::vector<CPatch> patches;
    for (const CRecord& record : m_superseded) {
        patches.push_back(CPatch{record.offset, freeHeader(record.length)});
    }
    if (!patchFile(patches)) {
        traceFlashFileArchive(TCSI::kError,
                              "CFlashFileArchive: " + m_fileName +
                                  ": records replaced by later ones could not be freed; nothing is changed");
        m_indexLoaded = false;
        return false;
    }
    // Their bytes were counted as garbage when the index was loaded.
    m_superseded.clear();
    return true;
}

bool CFlashFileArchive::markFree(const CRecord& record)
{
    if (!patchFile({CPatch{record.offset, freeHeader(record.length)}})) {
        return false;
    }
    m_liveBytes -= std::min(m_liveBytes, record.length);
    m_garbageBytes += record.length;
    return true;
}

bool CFlashFileArchive::deleteObject(std::uint16_t classId, std::uint16_t objectId)
{
    if (findRecord(classId, objectId) == nullptr || !prepareChange()) {
        return false;
    }
    const CRecord* record = findRecord(classId, objectId);
    if (record == nullptr) {
        return false;
    }
    if (!markFree(*record)) {
        return false;
    }
    m_index.erase(makeKey(classId, objectId));
    collectGarbage(0);
    return true;
}

bool CFlashFileArchive::patchObjectIds(std::uint16_t classId, const IdPairs& ids)
{
    if (ids.empty() || !prepareChange()) {
        return false;
    }
    std::vector<std::pair<CRecord, std::uint16_t>> patches;
    for (const auto& [oldId, newId] : ids) {
        const auto found = m_index.find(makeKey(classId, oldId));
        if (found == m_index.end()) {
            traceFlashFileArchive(TCSI::kWarning, "CFlashFileArchive::patchObjectIds object id not found");
            continue;
        }
        patches.emplace_back(found->second, newId);
    }
    std::vector<CPatch> headers;
    for (const auto& [record, newId] : patches) {
        std::vector<std::uint8_t> header(kHeaderSize);
        encodeHeader(CHeader{classId, newId, record.length}, header.data());
        headers.push_back(CPatch{record.offset, std::move(header)});
    }
    const bool written = headers.empty() || patchFile(headers);
    m_indexLoaded = false;
    if (!written) {
        traceFlashFileArchive(TCSI::kWarning, "CFlashFileArchive::patchObjectIds failed to write CObjectClass");
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + ": renumbering objects of class " +
                                                std::to_string(classId) + " failed");
    }
    return written;
}

// -- garbage collection ------------------------------------------------------

bool CFlashFileArchive::collectGarbage(std::uint16_t classId)
{
    ensureIndex();
    if (classId == 0 && !m_damaged && (m_garbageBytes < kGarbageThreshold || 4ull * m_garbageBytes < m_liveBytes)) {
        return true;
    }
    return rewrite(classId);
}

bool CFlashFileArchive::rewrite(std::uint16_t droppedClassId)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access == nullptr) {
        return false;
    }
    if (!access->exists(m_fileName)) {
        return true;
    }
    if (access->getFreeSpace(m_fileName) < m_liveBytes + kCollectionHeadroom) {
        traceFlashFileArchive(TCSI::kWarning,
                              "CFlashFileArchive::collectGarbage: not enough space on flash to make garbage file!");
        return !m_damaged;
    }
    const std::string newFile = besideArchive(m_fileName, kNewFilePrefix);
    // A copy left by an earlier run is never taken for the one written now.
    if (access->exists(newFile) && !access->deleteFile(newFile)) {
        traceFlashFileArchive(TCSI::kError,
                              "garbage collection failed for file: " + m_fileName + " (cannot delete " + newFile + ")");
        return false;
    }
    if (m_damaged && !keepDamagedOriginal()) {
        return false;
    }
    std::unique_ptr<FSAI::IReader> reader = openReader(m_fileName);
    const bool readable = reader != nullptr && reader->isGood();
    Index newIndex;
    std::uint32_t newLive = 0;
    bool copied = readable;
    {
        std::unique_ptr<FSAI::IWriter> writer = openWriter(newFile, true);
        copied = copied && writer != nullptr && writer->isGood();
        std::uint32_t written = 0;
        std::vector<std::uint8_t> record;
        // Only the indexed records: free ones, dropped ones and records a
        // later copy of the same object replaced stay behind.
        for (const auto& [key, entry] : m_index) {
            if (!copied) {
                break;
            }
            if (droppedClassId != 0 && (key & 0xFFFF) == droppedClassId) {
                continue;
            }
            record.resize(entry.length);
            if (!readAt(*reader, entry.offset, record.data(), entry.length)) {
                copied = false;
                break;
            }
            const CHeader header = decodeHeader(record.data());
            if (makeKey(header.classId, header.objectId) != key || header.length != entry.length) {
                copied = false;
                break;
            }
            if (writer->write(record.data(), static_cast<std::int32_t>(entry.length)) !=
                static_cast<std::int32_t>(entry.length)) {
                copied = false;
                break;
            }
            newIndex[key] = CRecord{written, entry.length};
            written += entry.length;
            newLive += entry.length;
        }
        if (copied && written == 0) {
            const std::array<std::uint8_t, kHeaderSize> empty{};
            writer->write(empty.data(), kHeaderSize);
        }
        // The commit puts "xx" in place, synced to disk, or leaves it out.
        copied = copied && writer->isGood() && writer->commit();
    }
    reader.reset();
    if (copied && swapIn()) {
        m_index = std::move(newIndex);
        m_superseded.clear();
        m_cutTail.reset();
        m_liveBytes = newLive;
        m_garbageBytes = 0;
        m_damaged = false;
        return true;
    }
    access->deleteFile(newFile);
    if (readable) {
        traceFlashFileArchive(TCSI::kError, "garbage collection failed for file: " + m_fileName);
    }
    return false;
}

bool CFlashFileArchive::keepDamagedOriginal()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    std::string kept = m_fileName + kDamagedSuffix;
    for (std::uint32_t number = 2; access->exists(kept); ++number) {
        kept = m_fileName + kDamagedSuffix + "." + std::to_string(number);
    }
    std::unique_ptr<FSAI::IReader> reader = openReader(m_fileName);
    std::vector<std::uint8_t> bytes;
    bool copied = reader != nullptr && reader->isGood();
    if (copied) {
        bytes.resize(fileSize(*reader));
        copied = readAt(*reader, 0, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    reader.reset();
    if (copied) {
        std::unique_ptr<FSAI::IWriter> writer = openWriter(kept, true);
        copied = writer != nullptr && writer->isGood() &&
                 (bytes.empty() || writer->write(bytes.data(), static_cast<std::int32_t>(bytes.size())) ==
                                       static_cast<std::int32_t>(bytes.size())) &&
                 writer->commit();
    }
    if (!copied) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName +
                                                " is damaged and could not be kept as " + kept +
                                                "; it is not rewritten");
        return false;
    }
    traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: " + m_fileName + " is damaged; its original is kept as " +
                                            kept + " and the archive is rewritten with the records before the damage");
    return true;
}

bool CFlashFileArchive::swapIn()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::string newFile = besideArchive(m_fileName, kNewFilePrefix);
    const std::string oldFile = besideArchive(m_fileName, kOldFilePrefix);
    // A "yy" file beside an existing archive is left from a swap that had
    // completed; the archive is the newer one.
    if (access->exists(oldFile)) {
        access->deleteFile(oldFile);
    }
    if (!access->renameFile(m_fileName, oldFile)) {
        return false;
    }
    if (!access->renameFile(newFile, m_fileName)) {
        access->renameFile(oldFile, m_fileName);
        return false;
    }
    if (!access->deleteFile(oldFile)) {
        traceFlashFileArchive(TCSI::kError, "CFlashFileArchive: could not delete " + oldFile);
    }
    return true;
}

}  // namespace PLA
