// An object archive file (".oba"): records of objects behind an 8-byte header naming class id, object id and record length.
#pragma once

#include "FSAI/IArchiveAccess.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace PLA {

// Record format (little-endian): class id (16 bits), object id (16 bits),
// record length with the header (32 bits, a multiple of 16), the object's
// bytes, zero bytes up to the length. Ids 0 mark a free record; an archive
// left without live records is one 8-byte header of zeros.
//
// The archive indexes the records in memory on first use. A record is
// overwritten in place when the new bytes fit and lie in one 4096-byte block
// of the file (such a write is never torn by a crash); otherwise the object
// is appended and only then is its old record freed, so a crash leaves the
// old or the new object, and of two records of one object the later wins.
// The earlier ones are freed on disk before the next change, so that a
// deletion or renumbering of the object cannot bring one of them back.
// Every change is committed (flushed and synced) before it is answered; a
// failed commit answers false, puts back the bytes it replaced (a sync can
// fail after the bytes reached the file) or cuts off the record it appended,
// and the index is read again: the file then says what was answered.
// Garbage is collected by rewriting the file once it reaches 5000 bytes and
// a quarter of the live data: a leftover "xx" + name is deleted, the new
// file "xx" + name is written and committed, then the archive is renamed to
// "yy" + name and "xx" + name to the archive; an archive found missing beside
// a "yy" file is renamed back. A record at the end of the file that is cut
// short (an append that failed and could not cut it off itself) is cut off
// before the next change, with a Warning line: no copy, no rewrite. A record
// whose length is below 8 or from 1 MiB up ends the index walk: the archive is
// damaged (an Error line), its later bytes are ignored, and before the next
// change the original is copied to name + ".damaged" (".damaged.2" and so on
// when taken; an Error line names it) and the archive is rewritten without
// the damaged part.
//
// All file access goes through the installed file access; the archive is
// used on the storage handler's thread only. Lines go to "PLA".
class CFlashFileArchive : public FSAI::IArchiveAccess {
public:
    static constexpr std::uint32_t kHeaderSize = 8;
    static constexpr std::uint32_t kRecordAlignment = 16;
    static constexpr std::uint32_t kLengthLimit = 0x100000;
    static constexpr std::uint32_t kGarbageThreshold = 5000;
    static constexpr std::uint64_t kCollectionHeadroom = 1000000;
    static constexpr std::uint32_t kIndexWindow = 8192;
    // In-place writes stay inside one block of this size.
    static constexpr std::uint32_t kAtomicBlock = 4096;

    explicit CFlashFileArchive(std::string fileName);

    // Registers the creator of archive kind 1 (an archive file by its name).
    static void registerArchiveKind();
    // The length of the record that holds `byteCount` bytes.
    static std::uint32_t recordLength(std::uint32_t byteCount);

    // Class id 0: only when garbage passes the thresholds; another class
    // id: always, dropping that class's objects.
    bool collectGarbage(std::uint16_t classId) override;
    bool getFirstObjectId(std::uint16_t& objectId, std::uint16_t& classId) override;
    bool getNextObjectId(std::uint16_t& objectId, std::uint16_t& classId) override;
    bool deleteObject(std::uint16_t classId, std::uint16_t objectId) override;
    bool patchObjectIds(std::uint16_t classId, const IdPairs& ids) override;
    // The record's bytes behind the header, padding included.
    bool readObject(std::uint16_t classId, std::uint16_t objectId, std::string& bytes) override;
    // Reads only the header and the first `count` bytes.
    bool readObjectStart(std::uint16_t classId, std::uint16_t objectId, std::uint32_t count, std::string& bytes,
                         std::uint32_t& storedLength) override;
    bool writeObject(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes) override;

    bool isDamaged();
    std::uint32_t getGarbageBytes() const { return m_garbageBytes; }

private:
    class CRecord {
    public:
        std::uint32_t offset{0};
        std::uint32_t length{0};
    };
    using Index = std::map<std::uint32_t, CRecord>;
    // Bytes to put at an offset of the file.
    class CPatch {
    public:
        std::uint32_t offset{0};
        std::vector<std::uint8_t> bytes;
    };

    static std::uint32_t makeKey(std::uint16_t classId, std::uint16_t objectId);
    void ensureIndex();
    void loadIndex();
    void reportDamage(std::uint32_t offset, std::uint32_t length);
    void reportCutTail(std::uint32_t offset);
    // The index entry of the object; null when there is none.
    const CRecord* findRecord(std::uint16_t classId, std::uint16_t objectId);
    bool writeInPlace(const CRecord& record, const std::string& bytes);
    bool append(std::uint16_t classId, std::uint16_t objectId, const std::string& bytes);
    bool markFree(const CRecord& record);
    // Writes the patches in one commit; when that fails, the bytes they
    // replaced are written back, so that a load finds the file as it was.
    bool patchFile(const std::vector<CPatch>& patches);
    bool writePatches(const std::vector<CPatch>& patches);
    // Cuts the file at `offset`.
    bool cutOff(std::uint32_t offset);
    // Before every change: a damaged archive is kept aside and rewritten,
    // records replaced by later ones are freed on disk. False when that
    // failed; nothing may be changed then.
    bool prepareChange();
    bool freeSuperseded();
    bool keepDamagedOriginal();
    bool rewrite(std::uint16_t droppedClassId);
    bool swapIn();

    std::string m_fileName;
    Index m_index;
    // Records a later record of the same object replaced, still live on disk.
    std::vector<CRecord> m_superseded;
    std::uint32_t m_iterationKey{0};
    std::uint32_t m_garbageBytes{0};
    std::uint32_t m_liveBytes{0};
    bool m_indexLoaded{false};
    bool m_damaged{false};
    // Where a record cut short at the end of the file begins.
    std::optional<std::uint32_t> m_cutTail;
};

}  // namespace PLA
