/*
 * Keeps raw bytes in an archive as one record, either whole behind a small head or cut into chunks
 * that are objects of their own under kChunkClassId. A chunk count of 0 in the head means that the
 * bytes follow, otherwise the chunks' ids follow in content order. Writing makes the new chunks
 * first, then the record, and drops the old chunks last, so the record names chunks that are
 * already there. Reading also accepts records without the marker and returns them unchanged. Plain
 * files can be read and measured too.
 */
#include "PLA/CRawRecords.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAI/IReader.h"
#include "SERI/IFileContainer.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace PLA {

namespace {

// No object stream begins so: the binary streams begin with a class id or
// a length, deflated ones with the zlib header.
constexpr std::array<char, 8> kMarkerRawRecords{'\xFF', 'V', 'X', 'K', 'R', 'A', 'W', '\x01'};

void traceErrorRawRecords(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text);
}

// Low byte first, whatever the machine's own order: 0x1234 becomes 34 12. The function get reads
// the same order back.
void put16(std::string& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFFU));
    bytes.push_back(static_cast<char>(value >> 8));
}

void put32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
    }
}

std::uint32_t get(const std::string& bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the step through unsigned char, a byte such as 0xFF could be sign-extended and
        // set all the higher bits.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

std::string describe(std::uint16_t classId, std::uint16_t objectId)
{
    return "class " + std::to_string(classId) + " object " + std::to_string(objectId);
}

}  // namespace

bool CRawRecords::isRaw(const std::string& start)
{
    return start.size() >= kMarkerRawRecords.size() &&
           std::equal(kMarkerRawRecords.begin(), kMarkerRawRecords.end(), start.begin());
}

// Gives 18 bytes: the marker at 0, size at 8, chunkBytes at 12 and chunkCount at 16. A size of
// 2500 is stored as C4 09 00 00.
std::string CRawRecords::encodeHead(std::uint32_t size, std::uint32_t chunkBytes, std::uint16_t chunkCount)
{
    std::string head(kMarkerRawRecords.begin(), kMarkerRawRecords.end());
    put32(head, size);
    put32(head, chunkBytes);
    put16(head, chunkCount);
    return head;
}

// With withChunkIds false the head alone is enough, and head.chunks stays empty even for a chunked
// record. With true, what follows the head must be there as well: the bytes themselves or all the
// ids.
bool CRawRecords::decodeHead(const std::string& record, CHead& head, bool withChunkIds)
{
    if (record.size() < kHeadBytes || !isRaw(record)) {
        return false;
    }
    head.size = get(record, 8, 4);
    head.chunkBytes = get(record, 12, 4);
    const std::uint32_t count = get(record, 16, 2);
    head.chunks.clear();
    if (count == 0) {
        return !withChunkIds || record.size() - kHeadBytes >= head.size;
    }
    // The chunks must hold exactly the bytes, each full but the last.
    if (head.chunkBytes == 0 || (static_cast<std::uint64_t>(count) - 1) * head.chunkBytes >= head.size ||
        static_cast<std::uint64_t>(count) * head.chunkBytes < head.size) {
        // With chunkBytes 1000 and size 2500 only a count of 3 passes: 2 chunks hold too little,
        // and with 4 the last would be empty.
        return false;
    }
    if (!withChunkIds) {
        return true;
    }
    if (record.size() < kHeadBytes + 2U * count) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        head.chunks.push_back(static_cast<std::uint16_t>(get(record, kHeadBytes + 2U * i, 2)));
    }
    return true;
}

// All chunked records of an archive share one range of chunk ids, so the whole archive is searched
// for used ones. The lowest free ids are given: with 1 and 3 used, a count of 3 yields 2, 4 and 5.
// They are not reserved, so the chunks must be written before ids are asked for again.
bool CRawRecords::freeChunkIds(FSAI::IArchiveAccess& archive, std::size_t count, std::vector<std::uint16_t>& ids)
{
    std::set<std::uint16_t> used;
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = archive.getFirstObjectId(objectId, classId); more;
         more = archive.getNextObjectId(objectId, classId)) {
        if (classId == kChunkClassId) {
            used.insert(objectId);
        }
    }
    ids.clear();
    // A 16-bit counter would wrap from 65535 to 0 and might never end the loop.
    for (std::uint32_t id = 1; id <= 0xFFFFU && ids.size() < count; ++id) {
        if (used.count(static_cast<std::uint16_t>(id)) == 0) {
            ids.push_back(static_cast<std::uint16_t>(id));
        }
    }
    return ids.size() == count;
}

// Reads twice: first the head for the count, then the head with that many ids, so bytes kept in
// the record itself are not asked for. Unmarked, damaged and unreadable records give an empty
// list, as does a count of 0.
std::vector<std::uint16_t> CRawRecords::chunksOf(FSAI::IArchiveAccess& archive, std::uint16_t classId,
                                                 std::uint16_t objectId)
{
    std::string start;
    std::uint32_t stored = 0;
    CHead head;
    if (!archive.readObjectStart(classId, objectId, kHeadBytes, start, stored) || !decodeHead(start, head, false)) {
        return {};
    }
    const std::uint32_t count = get(start, 16, 2);
    if (count == 0 || !archive.readObjectStart(classId, objectId, kHeadBytes + 2U * count, start, stored) ||
        !decodeHead(start, head, true)) {
        return {};
    }
    return head.chunks;
}

// Has to run while the record still exists, since it is the record that names the chunks. After a
// failed delete the rest are still tried.
void CRawRecords::deleteChunks(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId)
{
    for (const std::uint16_t chunk : chunksOf(archive, classId, objectId)) {
        if (!archive.deleteObject(kChunkClassId, chunk)) {
            traceErrorRawRecords("CRawRecords: a chunk of " + describe(classId, objectId) + " could not be deleted");
        }
    }
}

bool CRawRecords::write(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId,
                        const std::string& bytes)
{
    // The count field has 16 bits, so 65535 full chunks are the limit.
    if (bytes.size() > 0xFFFFU * static_cast<std::uint64_t>(kChunkBytes)) {
        traceErrorRawRecords("CRawRecords: " + std::to_string(bytes.size()) + " bytes are too many for an archive");
        return false;
    }
    // Read now, because the record that names them is overwritten below.
    const std::vector<std::uint16_t> oldChunks = chunksOf(archive, classId, objectId);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    std::string record;
    std::vector<std::uint16_t> chunks;
    if (size <= kChunkBytes - kHeadBytes) {
        record = encodeHead(size, kChunkBytes, 0) + bytes;
    } else {
        // Rounds up: with chunks of 1000 bytes, 2500 bytes need (2500 + 999) / 1000 = 3.
        const std::size_t count = (size + kChunkBytes - 1) / kChunkBytes;
        // The old chunks still count as used, so the new content gets other ids and the old stays
        // readable until the record is replaced. The archive needs free ids for both at once.
        if (!freeChunkIds(archive, count, chunks)) {
            traceErrorRawRecords("CRawRecords: no room for " + std::to_string(count) + " chunks in the archive");
            return false;
        }
        record = encodeHead(size, kChunkBytes, static_cast<std::uint16_t>(count));
        bool written = true;
        for (std::size_t i = 0; i < count && written; ++i) {
            put16(record, chunks[i]);
            written = archive.writeObject(kChunkClassId, chunks[i], bytes.substr(i * kChunkBytes, kChunkBytes));
            if (!written) {
                // Keeps just the ids already written, so the cleanup below leaves out the one that
                // failed.
                chunks.resize(i);
            }
        }
        if (!written) {
            for (const std::uint16_t chunk : chunks) {
                archive.deleteObject(kChunkClassId, chunk);
            }
            return false;
        }
    }
    // This write switches from the old content to the new. If it fails, the new chunks are removed
    // again and the old ones are kept.
    if (!archive.writeObject(classId, objectId, record)) {
        for (const std::uint16_t chunk : chunks) {
            archive.deleteObject(kChunkClassId, chunk);
        }
        return false;
    }
    // The new record no longer names these; a failed delete costs room but does not make the write
    // fail.
    for (const std::uint16_t chunk : oldChunks) {
        if (!archive.deleteObject(kChunkClassId, chunk)) {
            traceErrorRawRecords("CRawRecords: an old chunk of " + describe(classId, objectId) +
                                 " could not be deleted");
        }
    }
    return true;
}

bool CRawRecords::read(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId, std::string& bytes)
{
    std::string record;
    if (!archive.readObject(classId, objectId, record)) {
        return false;
    }
    if (!isRaw(record)) {
        bytes = std::move(record);
        return true;
    }
    CHead head;
    if (!decodeHead(record, head, true)) {
        traceErrorRawRecords("CRawRecords: the stored bytes of " + describe(classId, objectId) + " are damaged");
        return false;
    }
    if (head.chunks.empty()) {
        bytes = record.substr(kHeadBytes, head.size);
        return true;
    }
    // No room taken for the size the head claims: a damaged head could claim
    // gigabytes; the content grows only by the chunks that are there.
    std::string content;
    for (const std::uint16_t chunk : head.chunks) {
        std::string part;
        // For size 2500 and chunkBytes 1000 this gives 1000, 1000 and 500. The range test in
        // decodeHead keeps the subtraction from going below zero.
        const std::uint32_t wanted = std::min(head.chunkBytes, head.size - static_cast<std::uint32_t>(content.size()));
        if (!archive.readObject(kChunkClassId, chunk, part) || part.size() < wanted) {
            traceErrorRawRecords("CRawRecords: a chunk of " + describe(classId, objectId) + " is missing or cut short");
            return false;
        }
        content.append(part, 0, wanted);
    }
    // Assigned only once every chunk was read, so a failed call leaves the caller's string as it
    // was.
    bytes = std::move(content);
    return true;
}

bool CRawRecords::size(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId,
                       std::uint32_t& size)
{
    std::string start;
    std::uint32_t stored = 0;
    if (!archive.readObjectStart(classId, objectId, kHeadBytes, start, stored)) {
        return false;
    }
    CHead head;
    // A valid head gives the length of the content, chunked or not; otherwise the size of the
    // stored object itself is the answer.
    size = decodeHead(start, head, false) ? head.size : stored;
    return true;
}

namespace {

// A reader of `path` at its start and the file's size; null when there is none.
std::unique_ptr<FSAI::IReader> openSized(const std::string& path, std::int32_t& size)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access == nullptr || !access->exists(path)) {
        return nullptr;
    }
    // The size is the position after seeking to the end; the second seek puts the reader back for
    // the caller.
    std::unique_ptr<FSAI::IReader> reader(access->createReader(path));
    if (reader == nullptr || !reader->isGood() || reader->seek(0, FSAI::kSeekFromEnd) != 0) {
        return nullptr;
    }
    size = reader->tell();
    if (size < 0 || reader->seek(0, FSAI::kSeekFromStart) != 0) {
        return nullptr;
    }
    return reader;
}

}  // namespace

bool CRawRecords::readFile(const std::string& path, std::string& bytes)
{
    if (path.find('|') != std::string::npos) {
        // A member of a container file: read to its end.
        const MMU::CRcPtr<FSAI::IReader> member = SERI::IFileContainer::CFactory::instance().openFile(path);
        if (member.isNull()) {
            return false;
        }
        std::string content;
        std::array<char, 4096> block{};
        for (std::int32_t count = member->read(block.data(), static_cast<std::int32_t>(block.size())); count > 0;
             count = member->read(block.data(), static_cast<std::int32_t>(block.size()))) {
            content.append(block.data(), static_cast<std::size_t>(count));
        }
        bytes = std::move(content);
        return true;
    }
    std::int32_t size = 0;
    const std::unique_ptr<FSAI::IReader> reader = openSized(path, size);
    if (reader == nullptr) {
        return false;
    }
    std::string content(static_cast<std::size_t>(size), '\0');
    // An empty file succeeds with empty bytes; reading fewer bytes than measured is a failure.
    if (size > 0 && reader->read(content.data(), size) != size) {
        return false;
    }
    bytes = std::move(content);
    return true;
}

bool CRawRecords::fileSize(const std::string& path, std::uint32_t& size)
{
    std::int32_t length = 0;
    // The reader serves only to measure and is destroyed within this condition. On success length
    // is not negative, so the cast below keeps its value.
    if (openSized(path, length) == nullptr) {
        return false;
    }
    size = static_cast<std::uint32_t>(length);
    return true;
}

}  // namespace PLA
