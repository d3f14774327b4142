// A reader on one member of a ZIP archive: stored bytes copied, deflated bytes inflated, in 4096-byte chunks.
#pragma once

#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

namespace PLA {

// Reads go straight from the archive into the caller's buffer, taking at
// most 4096 archive bytes at a time, as long as they continue where the last
// one ended. Any other position (after a seek) has the whole member
// decompressed once into memory, and reads are served from there; seeking to
// the end to learn the size and back to the start does not count.
//
// The archive is outside data: output never goes beyond the declared size;
// data that end early, a damaged deflate stream, a short read of the archive
// and a CRC-32 that does not match the member's entry fail the member with
// an Error on "PLA". The read that meets the failure answers 0 — the CRC is
// known only when the last byte is out, so a member read in one piece is
// refused as a whole — and the reader stays not good.
//
// The archive reader is shared with the container and other member readers;
// every fill seeks it first. The ZIP file handler serialises their use.
class CZIPFileReader : public FSAI::IReader {
public:
    static constexpr std::size_t kChunkSize = 4096;

    // Where a member's data lie and what they must give; checked by the
    // container against the archive before a reader is made.
    class CLocation {
    public:
        // For error lines.
        std::string name;
        // Absolute offset of the first data byte in the archive file.
        std::int32_t dataOffset{0};
        std::uint32_t compressedSize{0};
        std::uint32_t size{0};
        std::uint32_t crc32{0};
        // 0 stored, 8 deflated.
        std::uint16_t method{0};
    };

    CZIPFileReader(MMU::CRcPtr<FSAI::IReader> archive, CLocation member);
    ~CZIPFileReader() override;

    CZIPFileReader(const CZIPFileReader&) = delete;
    CZIPFileReader& operator=(const CZIPFileReader&) = delete;

    // The position in the uncompressed data.
    std::int32_t tell() override { return static_cast<std::int32_t>(m_position); }
    // Not failed, and bytes are left to read.
    bool isGood() override;
    // A null buffer is a programming error (asserted, "CZIPFileReader").
    std::int32_t read(void* buffer, std::int32_t count) override;
    // Origin 0 sets the position, 1 moves by the offset (both answer the
    // offset), 2 moves to the end (the offset is ignored; answers the size).
    // Positions stay between 0 and the size. Another origin changes nothing
    // and answers origin - 2.
    std::int32_t seek(std::int32_t offset, std::int32_t origin) override;

private:
    // Up to `count` bytes of the member from where the stream stands.
    std::int32_t streamInto(Bytef* out, std::int32_t count);
    std::int32_t copyStored(Bytef* out, std::int32_t count);
    std::int32_t inflateDeflated(Bytef* out, std::int32_t count);
    // The next chunk of the member's archive bytes; false (and failed) when
    // the archive gives fewer than asked.
    bool fillInput();
    // Decompresses the whole member from its start into memory.
    bool loadWhole();
    void fail(const std::string& reason);

    MMU::CRcPtr<FSAI::IReader> m_archive;
    CLocation m_member;
    std::uint32_t m_position{0};
    // Bytes the stream has delivered since the member's start.
    std::uint32_t m_streamPosition{0};
    // Archive bytes taken into the input chunk so far.
    std::uint32_t m_consumed{0};
    std::array<Bytef, kChunkSize> m_input{};
    // Stored members: the unread part of the input chunk.
    std::uint32_t m_inputStart{0};
    std::uint32_t m_inputEnd{0};
    z_stream m_stream{};
    bool m_streamReady{false};
    bool m_failed{false};
    bool m_streamEnded{false};
    std::uint32_t m_crc{0};
    std::vector<Bytef> m_whole;
    bool m_haveWhole{false};
};

}  // namespace PLA
