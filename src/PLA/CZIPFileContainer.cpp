/*
 * Turns a ZIP archive into a searchable table of members and opens readers on them. The first
 * lookup, listing or opening goes through `open`, which finds the end record, loads the central
 * directory it points to and sorts the entries; later calls use that table until `close` empties
 * it. Opening a member checks its entry, finds its data through the local header and passes the
 * place to a `CZIPFileReader` along with the archive reader. The order matters, since the file
 * size and archive start found with the end record are what later offsets are checked against or
 * added to.
 */
#include "PLA/CZIPFileContainer.h"

#include "FSAI/IAbstractFactory.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace PLA {

namespace {

// Stored as little-endian numbers, the three signatures are the letters "PK" followed by the bytes
// 05 06, 01 02 and 03 04.
constexpr std::uint32_t kEndRecordSignature = 0x06054B50;
constexpr std::uint32_t kDirectoryRecordSignature = 0x02014B50;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
// Lengths of the fixed part of each record; names, extra fields and comments of varying length
// come after it.
constexpr std::int32_t kEndRecordSize = 22;
constexpr std::int32_t kDirectoryRecordSize = 46;
constexpr std::int32_t kLocalHeaderSize = 30;
// The end record is followed by at most a comment of 0xFFFF bytes.
constexpr std::int32_t kEndRecordSearch = 0xFFFF + kEndRecordSize;
constexpr std::uint16_t kMethodStoredZIPFileContainer = 0;
constexpr std::uint16_t kMethodDeflated = 8;
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::uint16_t takeU16(const std::uint8_t* bytes)
{
    // Put together byte by byte, so the address need not be aligned and the host's byte order does
    // not matter.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t takeU32(const std::uint8_t* bytes)
{
    // Each byte is widened to unsigned 32 bits before the shift; as a plain int, a top byte of
    // 0x80 or more would run into the sign bit.
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::string toLower(std::string text)
{
    for (char& c : text) {
        // `std::tolower` is undefined for negative values other than EOF, hence the step through
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Only the first "*" is a wildcard: "" and "*" match every name; "*.xml"
// names ending in ".xml"; "ui_*" names beginning with "ui_"; "a*z" names
// beginning with "a" and ending in "z"; a pattern without "*" the name itself.
bool matchesPattern(const std::string& name, const std::string& pattern)
{
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) {
        return pattern.empty() || name == pattern;
    }
    const std::string_view prefix(pattern.data(), star);
    const std::string_view suffix(pattern.data() + star + 1, pattern.size() - star - 1);
    const std::string_view text(name);
    // The length test stops prefix and suffix from sharing characters: "a*a" does not match "a",
    // though "a" both begins and ends that way.
    return text.size() >= prefix.size() + suffix.size() && text.starts_with(prefix) && text.ends_with(suffix);
}

}  // namespace

CZIPFileContainer::CZIPFileContainer(std::string archiveName) : m_archiveName(std::move(archiveName))
{
}

CZIPFileContainer::CZIPFileContainer(std::string archiveName, MMU::CRcPtr<FSAI::IReader> archive)
    : m_archiveName(std::move(archiveName)), m_opensByName(false), m_archive(std::move(archive))
{
}

CZIPFileContainer::~CZIPFileContainer() = default;

void CZIPFileContainer::close()
{
    m_members.clear();
    m_opened = false;
    m_refused = false;
    // A reader opened by name can be opened again, one handed in cannot, so only the former is
    // dropped. `m_directoryReads` is not reset and counts on across closes.
    if (m_opensByName) {
        m_archive.reset();
    }
}

std::uint32_t CZIPFileContainer::getMemberSize(const std::string& name)
{
    if (!open()) {
        return 0;
    }
    const CMember* member = findMember(toLower(name));
    // 0 stands alike for an unreadable archive, an unknown name and an empty member.
    return member != nullptr ? member->size : 0;
}

FSAI::CFileEnumeratorRef CZIPFileContainer::createEnumerator(const std::string& pattern)
{
    // No members gives an empty reference, whereas a pattern that matches nothing gives an
    // enumerator without entries; callers have to handle both.
    if (!open() || m_members.empty()) {
        return {};
    }
    const std::string wanted = toLower(pattern);
    std::vector<FSAI::CFileEntry> entries;
    for (const CMember& member : m_members) {
        // Matches on the lower-case key but lists the stored spelling. The entries are copies, so
        // the enumerator does not depend on the table after this.
        if (matchesPattern(member.key, wanted)) {
            FSAI::CFileEntry entry;
            entry.flags = FSAI::CFileEntry::kReadOnly;
            entry.name = member.name;
            entry.size = member.size;
            entries.push_back(std::move(entry));
        }
    }
    return FSAI::CFileEnumeratorRef(new CFileEnumerator(std::move(entries)));
}

MMU::CRcPtr<FSAI::IReader> CZIPFileContainer::openMember(const std::string& name)
{
    if (!open()) {
        return {};
    }
    const std::string wanted = toLower(name);
    // Names this long never enter the table, so the lookup could not succeed. The caller gets an
    // error line here, while an ordinary unknown name returns empty without one.
    if (wanted.size() > kMaxNameLength) {
        traceError("no member name has " + std::to_string(wanted.size()) + " bytes: " + name);
        return {};
    }
    const CMember* member = findMember(wanted);
    if (member == nullptr) {
        return {};
    }
    const std::string what = "member " + member->name;
    if (member->method != kMethodStoredZIPFileContainer && member->method != kMethodDeflated) {
        traceError(what + " refused, compression method " + std::to_string(member->method) + " is not supported");
        return {};
    }
    if (member->size > kMaxMemberSize) {
        traceError(what + " refused, its size of " + std::to_string(member->size) + " bytes is too large");
        return {};
    }
    // Deflate shrinks data by at most about 1032 to 1: a larger claim is no
    // member, and nothing is allocated for it.
    if (member->method == kMethodDeflated &&
        member->size > static_cast<std::uint64_t>(member->compressedSize) * kMaxDeflateRatio + kMaxDeflateRatio) {
        traceError(what + " refused, its size cannot come from its " + std::to_string(member->compressedSize) +
                   " compressed bytes");
        return {};
    }
    if (member->method == kMethodStoredZIPFileContainer && member->compressedSize != member->size) {
        traceError(what + " refused, stored with two different sizes");
        return {};
    }
    const std::int64_t dataOffset = locateData(*member);
    if (dataOffset < 0) {
        return {};
    }
    CZIPFileReader::CLocation location;
    location.name = m_archiveName + "|" + member->name;
    // Fits into 32 bits: `locateData` accepts only data ending no later than the start of the
    // central directory, which lies within a file whose size is itself a 32-bit number.
    location.dataOffset = static_cast<std::int32_t>(dataOffset);
    location.compressedSize = member->compressedSize;
    location.size = member->size;
    location.crc32 = member->crc32;
    location.method = member->method;
    return MMU::CRcPtr<FSAI::IReader>(new CZIPFileReader(m_archive, std::move(location)));
}

bool CZIPFileContainer::open()
{
    if (m_opened) {
        return true;
    }
    if (m_refused) {
        return false;
    }
    m_members.clear();
    if (m_archive.isNull() && m_opensByName) {
        openArchiveFile();
    }
    // A file that is missing or does not open is not marked as refused, so the next call tries
    // again. Only an archive that opened but could not be parsed sets `m_refused` below.
    if (m_archive.isNull()) {
        return false;
    }
    m_opened = readDirectory();
    if (!m_opened) {
        // Parsing may have stopped halfway; the entries before the damaged one must not be found.
        m_members.clear();
        m_refused = true;
    }
    return m_opened;
}

void CZIPFileContainer::openArchiveFile()
{
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr || m_archiveName.empty() || !files->exists(m_archiveName)) {
        return;
    }
    MMU::CRcPtr<FSAI::IReader> reader(files->createReader(m_archiveName));
    // `m_archive` stays null unless the reader is good, which is how `open` learns of the failure.
    if (!reader.isNull() && reader->isGood()) {
        m_archive = reader;
    }
}

bool CZIPFileContainer::readDirectory()
{
    ++m_directoryReads;
    // Has to run first: it sets `m_fileSize`, which `readAt` checks against, as well as the
    // directory's place and entry count.
    if (!readEndRecord()) {
        return false;
    }
    // The size is a claim from the file but cannot exceed it, as `readEndRecord` takes only a
    // directory that ends at or before the end record.
    std::vector<std::uint8_t> directory(m_directorySize);
    if (!readAt(static_cast<std::int64_t>(m_archiveStart) + m_directoryOffset, directory.data(),
                static_cast<std::int32_t>(directory.size()))) {
        traceError("refused, its central directory cannot be read");
        return false;
    }
    if (!parseDirectory(directory, m_entryCount)) {
        return false;
    }
    // `findMember` does a binary search and needs this order. Names that differ only in case, such
    // as "A.xml" and "a.xml", have equal keys and land side by side in no fixed order; a lookup
    // returns the first.
    std::sort(m_members.begin(), m_members.end(), [](const CMember& a, const CMember& b) { return a.key < b.key; });
    return true;
}

bool CZIPFileContainer::readEndRecord()
{
    if (m_archive->seek(0, FSAI::kSeekFromEnd) != 0) {
        traceError("refused, its size cannot be told");
        return false;
    }
    m_fileSize = m_archive->tell();
    if (m_fileSize < kEndRecordSize) {
        traceError("refused, it is too short to be a ZIP archive");
        return false;
    }
    // At most 65557 bytes: the 22 of the record and the longest possible comment.
    const std::int32_t tailSize = std::min(m_fileSize, kEndRecordSearch);
    const std::int32_t tailStart = m_fileSize - tailSize;
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(tailSize));
    if (!readAt(tailStart, tail.data(), tailSize)) {
        traceError("refused, its end cannot be read");
        return false;
    }
    // The record nearest the end whose directory lies in the file wins; a
    // comment may happen to contain the signature.
    for (std::int32_t at = tailSize - kEndRecordSize; at >= 0; --at) {
        const std::uint8_t* record = tail.data() + at;
        if (takeU32(record) != kEndRecordSignature) {
            continue;
        }
        const std::uint32_t offset = static_cast<std::uint32_t>(tailStart + at);
        const std::uint32_t directorySize = takeU32(record + 12);
        const std::uint32_t directoryOffset = takeU32(record + 16);
        // Added in 64 bits, so two large values cannot wrap round and pass.
        if (static_cast<std::uint64_t>(directorySize) + directoryOffset > offset) {
            continue;
        }
        m_entryCount = takeU16(record + 8);
        m_directorySize = directorySize;
        m_directoryOffset = directoryOffset;
        // The directory ends where the end record begins, so any surplus is data in front of the
        // archive: a record at 1500 and a directory of 100 bytes at offset 1300 give a start of
        // 100. The test above keeps the result from going below zero.
        m_archiveStart = offset - directoryOffset - directorySize;
        return true;
    }
    traceError("refused, it has no end of central directory record");
    return false;
}

bool CZIPFileContainer::parseDirectory(const std::vector<std::uint8_t>& directory, std::uint16_t count)
{
    std::size_t at = 0;
    for (std::uint16_t index = 0; index < count; ++index) {
        // Cannot wrap, since a record longer than what is left is refused before `at` moves.
        const std::size_t left = directory.size() - at;
        const std::uint8_t* record = directory.data() + at;
        if (left < static_cast<std::size_t>(kDirectoryRecordSize) || takeU32(record) != kDirectoryRecordSignature) {
            traceError("refused, its central directory is damaged at entry " + std::to_string(index));
            return false;
        }
        const std::size_t nameLength = takeU16(record + 28);
        // Fixed part, name, extra field and comment: 46 + 8 + 24 + 0 makes 78 bytes to the next
        // record.
        const std::size_t recordSize = kDirectoryRecordSize + nameLength + takeU16(record + 30) + takeU16(record + 32);
        if (recordSize > left) {
            traceError("refused, its central directory is damaged at entry " + std::to_string(index));
            return false;
        }
        // Moves on before the name is judged, so that `continue` below goes to the next record.
        at += recordSize;
        if (nameLength == 0 || nameLength > kMaxNameLength) {
            traceError("member refused, its name has " + std::to_string(nameLength) + " bytes (entry " +
                       std::to_string(index) + ")");
            continue;
        }
        CMember member;
        member.method = takeU16(record + 10);
        member.crc32 = takeU32(record + 16);
        member.compressedSize = takeU32(record + 20);
        member.size = takeU32(record + 24);
        member.localHeaderOffset = takeU32(record + 42);
        member.name = std::string(reinterpret_cast<const char*>(record + kDirectoryRecordSize), nameLength);
        member.key = toLower(member.name);
        m_members.push_back(std::move(member));
    }
    return true;
}

const CZIPFileContainer::CMember* CZIPFileContainer::findMember(const std::string& name) const
{
    // `name` has to be in lower case already. The returned pointer holds only until the table
    // changes, through `open` or `close`.
    const auto found = std::lower_bound(m_members.begin(), m_members.end(), name,
                                        [](const CMember& member, const std::string& key) { return member.key < key; });
    return found != m_members.end() && found->key == name ? &*found : nullptr;
}

std::int64_t CZIPFileContainer::locateData(const CMember& member)
{
    const std::string what = "member " + member.name + " refused, ";
    const std::int64_t headerOffset = static_cast<std::int64_t>(m_archiveStart) + member.localHeaderOffset;
    std::uint8_t header[kLocalHeaderSize] = {};
    if (!readAt(headerOffset, header, kLocalHeaderSize) || takeU32(header) != kLocalHeaderSignature) {
        traceError(what + "it has no local header");
        return -1;
    }
    // A header at 500 with a name of 8 bytes and an extra field of 28 puts the data at 500 + 30 +
    // 8 + 28 = 566.
    const std::int64_t dataOffset = headerOffset + kLocalHeaderSize + takeU16(header + 26) + takeU16(header + 28);
    const std::int64_t directoryStart = static_cast<std::int64_t>(m_archiveStart) + m_directoryOffset;
    // The limit is the start of the central directory, not the end of the file, so member data
    // cannot overlap the directory.
    if (dataOffset + member.compressedSize > directoryStart) {
        traceError(what + "its data reach beyond the archive");
        return -1;
    }
    return dataOffset;
}

bool CZIPFileContainer::readAt(std::int64_t offset, void* buffer, std::int32_t count)
{
    // Checked in 64 bits before `offset` is narrowed for `seek`; an offset of 3 GB would otherwise
    // turn negative.
    if (offset < 0 || offset + count > m_fileSize) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    // Seeks each time, as the archive reader is also handed to member readers and its position
    // cannot be relied on. A short read counts as a failure.
    return m_archive->seek(static_cast<std::int32_t>(offset), FSAI::kSeekFromStart) == 0 &&
           m_archive->read(buffer, count) == count;
}

void CZIPFileContainer::traceError(const std::string& text) const
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                    "CZIPFileContainer: " + m_archiveName + ": " + text);
    }
}

FSAI::CFileEntry CZIPFileContainer::CFileEnumerator::next()
{
    // Past the end a default entry comes back, and the position stays put.
    if (!hasNext()) {
        return {};
    }
    return m_entries[m_next++];
}

}  // namespace PLA
