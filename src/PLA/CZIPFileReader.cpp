/*
 * Serves one archive member through two positions: the caller's, moved by seek and read, and the
 * stream's, advanced by streamInto. While they agree, streamInto fills the caller's buffer through
 * copyStored or inflateDeflated, both fed by fillInput. When they differ, loadWhole runs the same
 * path from the member's start into memory. Failures set a flag through fail that is not cleared
 * again, so callers of streamInto test that flag rather than its count.
 */
#include "PLA/CZIPFileReader.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace PLA {

namespace {

constexpr std::uint16_t kMethodStoredZIPFileReader = 0;
// Raw deflate data: no zlib header, no trailer.
constexpr int kRawWindowBits = -15;

}  // namespace

CZIPFileReader::CZIPFileReader(MMU::CRcPtr<FSAI::IReader> archive, CLocation member)
    : m_archive(std::move(archive)), m_member(std::move(member))
{
    // Any method other than 0 is taken as raw deflate. Stored members leave m_streamReady false,
    // which keeps the destructor and loadWhole from touching zlib.
    if (m_member.method != kMethodStoredZIPFileReader) {
        m_streamReady = inflateInit2(&m_stream, kRawWindowBits) == Z_OK;
        if (!m_streamReady) {
            fail("no inflate stream");
        }
    }
}

CZIPFileReader::~CZIPFileReader()
{
    if (m_streamReady) {
        inflateEnd(&m_stream);
    }
}

bool CZIPFileReader::isGood()
{
    return !m_failed && m_position < m_member.size;
}

std::int32_t CZIPFileReader::read(void* buffer, std::int32_t count)
{
    if (!VXK_CHECK(buffer != nullptr, "CZIPFileReader", 304)) {
        return 0;
    }
    if (!isGood() || count <= 0) {
        return 0;
    }
    // At size 100 and position 90, a count of 20 becomes 10. isGood has already ruled out a
    // position at or past the size, so the unsigned difference cannot wrap.
    const auto wanted = static_cast<std::int32_t>(
        std::min<std::uint32_t>(static_cast<std::uint32_t>(count), m_member.size - m_position));
    // Once m_whole exists it serves sequential reads too, because loading it has run the stream to
    // the member's end.
    if (m_haveWhole || m_position != m_streamPosition) {
        if (!m_haveWhole && !loadWhole()) {
            return 0;
        }
        std::memcpy(buffer, m_whole.data() + m_position, static_cast<std::size_t>(wanted));
        m_position += static_cast<std::uint32_t>(wanted);
        return wanted;
    }
    const std::int32_t produced = streamInto(static_cast<Bytef*>(buffer), wanted);
    if (m_failed) {
        return 0;
    }
    m_position += static_cast<std::uint32_t>(produced);
    return produced;
}

std::int32_t CZIPFileReader::seek(std::int32_t offset, std::int32_t origin)
{
    // Works in 64 bits so that position plus offset cannot overflow before it is limited. With
    // size 100, moving by 20 from 90 lands on 100, yet seek answers 20.
    const auto clamp = [this](std::int64_t position) {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(position, 0, m_member.size));
    };
    switch (origin) {
    case FSAI::kSeekFromStart:
        m_position = clamp(offset);
        return offset;
    case FSAI::kSeekFromCurrent:
        m_position = clamp(static_cast<std::int64_t>(m_position) + offset);
        return offset;
    case FSAI::kSeekFromEnd:
        m_position = m_member.size;
        return static_cast<std::int32_t>(m_member.size);
    default:
        return origin - 2;
    }
}

std::int32_t CZIPFileReader::streamInto(Bytef* out, std::int32_t count)
{
    const std::int32_t produced =
        m_member.method == kMethodStoredZIPFileReader ? copyStored(out, count) : inflateDeflated(out, count);
    if (m_failed) {
        return produced;
    }
    // The checksum runs on across calls and is compared once the last byte is out. The output
    // buffer is already filled by then; read rejects it by answering 0.
    m_crc = static_cast<std::uint32_t>(::crc32(m_crc, out, static_cast<uInt>(produced)));
    m_streamPosition += static_cast<std::uint32_t>(produced);
    // Reached without an earlier failure, a shortfall means that the compressed bytes ran out or
    // the deflate stream ended too soon.
    if (produced < count) {
        fail("its data end before its size of " + std::to_string(m_member.size) + " bytes");
    } else if (m_streamPosition == m_member.size && m_crc != m_member.crc32) {
        fail("its CRC-32 does not match");
    }
    return produced;
}

std::int32_t CZIPFileReader::copyStored(Bytef* out, std::int32_t count)
{
    std::int32_t produced = 0;
    while (produced < count) {
        if (m_inputStart == m_inputEnd && !fillInput()) {
            break;
        }
        const auto step =
            std::min<std::uint32_t>(m_inputEnd - m_inputStart, static_cast<std::uint32_t>(count - produced));
        std::memcpy(out + produced, m_input.data() + m_inputStart, step);
        m_inputStart += step;
        produced += static_cast<std::int32_t>(step);
    }
    return produced;
}

std::int32_t CZIPFileReader::inflateDeflated(Bytef* out, std::int32_t count)
{
    if (!m_streamReady) {
        return 0;
    }
    m_stream.next_out = out;
    m_stream.avail_out = static_cast<uInt>(count);
    while (m_stream.avail_out > 0 && !m_streamEnded) {
        if (m_stream.avail_in == 0 && !fillInput()) {
            break;
        }
        // Z_BUF_ERROR with no input left only means that zlib needs more, so the loop goes round
        // to fillInput. Input left over when the output is full stays in m_stream for the next
        // call.
        const int state = inflate(&m_stream, Z_SYNC_FLUSH);
        if (state == Z_STREAM_END) {
            m_streamEnded = true;
        } else if (state != Z_OK && !(state == Z_BUF_ERROR && m_stream.avail_in == 0)) {
            fail("its deflate data are damaged (z_err: " + std::to_string(state) + ")");
            break;
        }
    }
    const std::int32_t produced = count - static_cast<std::int32_t>(m_stream.avail_out);
    // The output buffer belongs to the caller, so the zlib state must not keep pointing at it
    // after the call.
    m_stream.next_out = nullptr;
    m_stream.avail_out = 0;
    return produced;
}

bool CZIPFileReader::fillInput()
{
    if (m_failed || m_consumed >= m_member.compressedSize) {
        return false;
    }
    // For 10000 compressed bytes the chunks are 4096, 4096 and 1808; the limit keeps bytes that
    // follow the member out of the input.
    const auto want = static_cast<std::int32_t>(
        std::min<std::uint32_t>(m_member.compressedSize - m_consumed, static_cast<std::uint32_t>(kChunkSize)));
    std::int32_t got = 0;
    if (m_archive &&
        m_archive->seek(m_member.dataOffset + static_cast<std::int32_t>(m_consumed), FSAI::kSeekFromStart) == 0) {
        got = m_archive->read(m_input.data(), want);
    }
    if (got != want) {
        fail("the archive ends inside its data");
        return false;
    }
    m_consumed += static_cast<std::uint32_t>(got);
    m_inputStart = 0;
    m_inputEnd = static_cast<std::uint32_t>(got);
    m_stream.next_in = m_input.data();
    m_stream.avail_in = static_cast<uInt>(got);
    return true;
}

bool CZIPFileReader::loadWhole()
{
    if (m_streamReady && inflateReset(&m_stream) != Z_OK) {
        fail("no inflate stream");
        return false;
    }
    // All state carried between calls goes back to the start together; a leftover chunk or
    // checksum would spoil the new pass. m_position stays, since read copies from there
    // afterwards.
    m_consumed = 0;
    m_inputStart = 0;
    m_inputEnd = 0;
    m_stream.next_in = nullptr;
    m_stream.avail_in = 0;
    m_streamEnded = false;
    m_streamPosition = 0;
    m_crc = 0;
    m_whole.assign(m_member.size, 0);
    streamInto(m_whole.data(), static_cast<std::int32_t>(m_member.size));
    if (m_failed) {
        m_whole.clear();
        return false;
    }
    m_haveWhole = true;
    return true;
}

void CZIPFileReader::fail(const std::string& reason)
{
    if (!m_failed && TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                    "CZIPFileReader: member " + m_member.name + " refused, " + reason);
    }
    m_failed = true;
}

}  // namespace PLA
