// A ZIP archive as a file container: its members by name, read through the central directory.
#pragma once

#include "PLA/CZIPFileReader.h"
#include "SERI/IFileContainer.h"
#include "FSAI/IFileEnumerator.h"
#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PLA {

// The central directory is read once, on first use, into a table sorted by
// member name in lower case; lookups and patterns ignore case, and members are
// listed with their names as the archive stores them. Only reading is
// supported.
//
// Archives come from outside, so everything read is checked against the file
// before it is used: an archive without a sound end record or central
// directory is not opened; a member whose name has 128 bytes or more is left
// out of the table; a member is refused when its method is neither stored (0)
// nor deflated (8), when its size exceeds `kMaxMemberSize`, when its data do
// not fit into the archive or when its local header is missing. The data of
// a member begin behind its own local header (the `zip` tool writes other
// extra fields there than in the central directory). Each refusal is an
// Error on "PLA"; data placed in front of the archive are allowed.
class CZIPFileContainer : public SERI::IFileContainer {
public:
    static constexpr std::size_t kMaxNameLength = 127;
    static constexpr std::uint32_t kMaxMemberSize = 16U * 1024U * 1024U;

    // The archive file `archiveName` (below the data directory), opened
    // through the file access on first use.
    explicit CZIPFileContainer(std::string archiveName);
    // An archive already open (a file or memory); `archiveName` only names
    // it in error lines. `close` keeps this reader.
    CZIPFileContainer(std::string archiveName, MMU::CRcPtr<FSAI::IReader> archive);
    ~CZIPFileContainer() override;

    CZIPFileContainer(const CZIPFileContainer&) = delete;
    CZIPFileContainer& operator=(const CZIPFileContainer&) = delete;

    // Drops the table and the archive reader; the next use reads them again.
    void close() override;
    std::uint32_t getMemberSize(const std::string& name) override;
    // Entries are read-only, named as stored with their folders. Only the
    // pattern's first "*" is a wildcard. Empty when the archive has no members.
    FSAI::CFileEnumeratorRef createEnumerator(const std::string& pattern) override;
    MMU::CRcPtr<FSAI::IReader> openMember(const std::string& name) override;
    // Opens the archive when needed; whether it could be read.
    bool isValid() override { return open(); }

    std::size_t getMemberCount() const { return m_members.size(); }
    // The bytes in front of the archive within its file.
    std::uint32_t getArchiveStart() const { return m_archiveStart; }
    // How often the central directory has been read.
    std::uint32_t getDirectoryReads() const { return m_directoryReads; }

private:
    class CMember {
    public:
        // As stored, and in lower case (the table's order and lookups).
        std::string name;
        std::string key;
        std::uint16_t method{0};
        std::uint32_t crc32{0};
        std::uint32_t compressedSize{0};
        std::uint32_t size{0};
        // Relative to the archive start.
        std::uint32_t localHeaderOffset{0};
    };

    class CFileEnumerator : public FSAI::IFileEnumerator {
    public:
        explicit CFileEnumerator(std::vector<FSAI::CFileEntry> entries) : m_entries(std::move(entries)) {}
        FSAI::CFileEntry next() override;
        bool hasNext() override { return m_next < m_entries.size(); }

    private:
        std::vector<FSAI::CFileEntry> m_entries;
        std::size_t m_next{0};
    };

    bool open();
    void openArchiveFile();
    bool readDirectory();
    // Finds the end-of-central-directory record and takes the directory's
    // place from it; false when there is no sound one.
    bool readEndRecord();
    bool parseDirectory(const std::vector<std::uint8_t>& directory, std::uint16_t count);
    const CMember* findMember(const std::string& name) const;
    // Where the member's data begin, read from its local header; -1 when it is unsound.
    std::int64_t locateData(const CMember& member);
    bool readAt(std::int64_t offset, void* buffer, std::int32_t count);
    void traceError(const std::string& text) const;

    std::string m_archiveName;
    // False for an archive given at construction, which `close` keeps.
    bool m_opensByName{true};
    MMU::CRcPtr<FSAI::IReader> m_archive;
    std::vector<CMember> m_members;
    std::int32_t m_fileSize{0};
    std::uint32_t m_directoryOffset{0};
    std::uint32_t m_directorySize{0};
    std::uint32_t m_archiveStart{0};
    std::uint16_t m_entryCount{0};
    std::uint32_t m_directoryReads{0};
    bool m_opened{false};
    // The archive could not be read; nothing is tried again until `close`.
    bool m_refused{false};
};

}  // namespace PLA
