// Bytes a client stores as they are (a host's file) in an object archive: kept exactly, beyond the size of one record.
#pragma once

#include "FSAI/IArchiveAccess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PLA {

// An archive record holds an object's bytes padded to 16, and at most about
// 1 MiB. Raw content therefore goes into a record of its own form: a head
// (a marker no object stream begins with, the byte count, the chunk size and
// the number of chunks), then either the bytes themselves or the object ids
// of its chunks, records of the archive-wide class `kChunkClassId` that no
// class of the catalog uses. Any other record is an object: read raw, it is
// its stored bytes (with the padding).
class CRawRecords {
public:
    static constexpr std::uint16_t kChunkClassId = 0xFFFF;
    static constexpr std::uint32_t kChunkBytes = 1000000;
    static constexpr std::uint32_t kHeadBytes = 18;

    // Whether a record's bytes begin as raw content.
    static bool isRaw(const std::string& start);

    // Writes `bytes` as the object (`classId`, `objectId`), replacing what
    // it held; chunks it held before are deleted once the new form is in
    // place, and chunks written for a write that failed are deleted again.
    static bool write(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId,
                      const std::string& bytes);
    // Raw content: its bytes; any other record: its stored bytes. False when
    // there is no such object or its chunks do not add up (an Error line).
    static bool read(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId, std::string& bytes);
    // The byte count `read` answers, reading only the record's start.
    static bool size(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId, std::uint32_t& size);
    // Deletes the chunks of the object's raw content (nothing for an object
    // without); call it before the object itself goes.
    static void deleteChunks(FSAI::IArchiveAccess& archive, std::uint16_t classId, std::uint16_t objectId);

    // The whole file `path` through the file access, or the member of a
    // container file ("Practical.zip|one.xml"); false when it cannot be
    // opened or read.
    static bool readFile(const std::string& path, std::string& bytes);
    // The size of the file `path`; false when it cannot be opened.
    static bool fileSize(const std::string& path, std::uint32_t& size);

private:
    struct CHead {
        std::uint32_t size{0};
        std::uint32_t chunkBytes{0};
        std::vector<std::uint16_t> chunks;
    };
    // The head of raw content from a record's bytes; false for an object or
    // a head that does not fit the record.
    static bool decodeHead(const std::string& record, CHead& head, bool withChunkIds);
    static std::string encodeHead(std::uint32_t size, std::uint32_t chunkBytes, std::uint16_t chunkCount);
    // `count` object ids no chunk of the archive uses, lowest first.
    static bool freeChunkIds(FSAI::IArchiveAccess& archive, std::size_t count, std::vector<std::uint16_t>& ids);
    static std::vector<std::uint16_t> chunksOf(FSAI::IArchiveAccess& archive, std::uint16_t classId,
                                               std::uint16_t objectId);
};

}  // namespace PLA
