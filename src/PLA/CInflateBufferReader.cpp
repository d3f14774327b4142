/*
 * Decompresses a zlib stream held in memory and turns its bytes into numbers, strings and byte
 * arrays. The typed reads go through readNumber or readBlock, and these, like readRaw, through
 * inflateInto, which makes the output. The last zlib code, m_result, is the state they share: Z_OK
 * and Z_STREAM_END count as good, and after any other code later reads deliver nothing. After a
 * complete read, settle looks ahead for the end of the stream. A typed read that fails leaves its
 * target as it was.
 */
#include "PLA/CInflateBufferReader.h"

#include "SERI/ByteArrayLength.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace PLA {

namespace {

// Long blocks are taken in steps of this size.
constexpr std::uint32_t kBlockStep = 65536;

}  // namespace

CInflateBufferReader::CInflateBufferReader(const void* buffer, std::int32_t size)
{
    const bool valid =
        VXK_CHECK(buffer != nullptr, "CInflateBufferReader", 61) && VXK_CHECK(size >= 0, "CInflateBufferReader", 62);
    m_stream.next_in = valid ? static_cast<Bytef*>(const_cast<void*>(buffer)) : nullptr;
    m_stream.avail_in = valid ? static_cast<uInt>(size) : 0U;
    // A refused or empty buffer gives avail_in 0. The init can still succeed then, but the inflate
    // call below finds no input and answers Z_BUF_ERROR, so the reader starts out not good.
    m_result = inflateInit(&m_stream);
    // Kept apart from m_result, which later reads overwrite: the destructor must call inflateEnd
    // exactly when the init succeeded.
    m_streamReady = m_result == Z_OK;
    if (m_streamReady) {
        // zlib reads the header without making output: a buffer that is no
        // zlib stream is found here, before the first value is asked for.
        Bytef none = 0;
        // inflate refuses a null next_out even when there is no room for output, so it gets the
        // address of a byte it will not write. The pointer is cleared afterwards because that byte
        // is local.
        m_stream.next_out = &none;
        m_stream.avail_out = 0;
        m_result = inflate(&m_stream, Z_NO_FLUSH);
        m_stream.next_out = nullptr;
    }
    if (!isGood()) {
        traceFailure("PLA::CInflateBufferReader constructor failed - invalid data! z_err: ");
    }
}

CInflateBufferReader::~CInflateBufferReader()
{
    if (m_streamReady) {
        inflateEnd(&m_stream);
    }
}

std::int32_t CInflateBufferReader::getPosition() const
{
    return static_cast<std::int32_t>(m_stream.total_out);
}

std::int32_t CInflateBufferReader::inflateInto(void* buffer, std::int32_t count)
{
    if (!isGood() || count <= 0) {
        return 0;
    }
    // Being at the end is good, but asking for more bytes there is a failure, so the code turns
    // from good to failed.
    if (m_result == Z_STREAM_END) {
        m_result = Z_STREAM_ERROR;
        traceFailure("PLA::CInflateBufferReader failed - invalid data! z_err: ");
        return 0;
    }
    m_stream.next_out = static_cast<Bytef*>(buffer);
    m_stream.avail_out = static_cast<uInt>(count);
    // One call may stop before the output is full. On a cut-off stream inflate can make no
    // progress and answers Z_BUF_ERROR, which ends the loop.
    while (m_result == Z_OK && m_stream.avail_out > 0) {
        m_result = inflate(&m_stream, Z_NO_FLUSH);
    }
    const std::int32_t produced = count - static_cast<std::int32_t>(m_stream.avail_out);
    m_stream.next_out = nullptr;
    m_stream.avail_out = 0;
    // With 4 bytes wanted and 3 produced, Z_STREAM_END alone would still count as good.
    if (produced < count && isGood()) {
        // The stream ended before the value was complete.
        m_result = Z_BUF_ERROR;
    }
    if (!isGood()) {
        traceFailure("PLA::CInflateBufferReader failed - invalid data! z_err: ");
        return produced;
    }
    // A wrong checksum in the trailer shows up here: the full count is still returned and the
    // value delivered, but isGood is false from then on.
    settle();
    return produced;
}

void CInflateBufferReader::settle()
{
    if (m_result != Z_OK || m_stream.avail_in == 0) {
        return;
    }
    Bytef none = 0;
    m_stream.next_out = &none;
    m_stream.avail_out = 0;
    const int state = inflate(&m_stream, Z_NO_FLUSH);
    m_stream.next_out = nullptr;
    // Z_BUF_ERROR only says that no progress was possible without output.
    if (state != Z_BUF_ERROR) {
        m_result = state;
        if (!isGood()) {
            traceFailure("PLA::CInflateBufferReader failed - invalid data! z_err: ");
        }
    }
}

// Works for sizes 1 to 8. The loop runs from the last byte to the first: the bytes 34 12 (hex)
// give 0x12, then 0x1234. On failure `value` is not touched.
bool CInflateBufferReader::readNumber(std::uint64_t& value, std::int32_t size)
{
    std::uint8_t bytes[8] = {};
    if (inflateInto(bytes, size) != size) {
        return false;
    }
    value = 0;
    for (std::int32_t i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return true;
}

// A length of 150000 is taken as 65536, 65536 and 18928 bytes, so the string grows by one step at
// most before missing data is noticed. After a failure `bytes` holds an incomplete block, which
// the callers throw away with their local string.
bool CInflateBufferReader::readBlock(std::uint32_t length, std::string& bytes)
{
    while (length > 0) {
        const std::uint32_t step = std::min(length, kBlockStep);
        const std::size_t at = bytes.size();
        bytes.resize(at + step);
        if (inflateInto(bytes.data() + at, static_cast<std::int32_t>(step)) != static_cast<std::int32_t>(step)) {
            return false;
        }
        length -= step;
    }
    return true;
}

BTI::ITypedReader& CInflateBufferReader::readUChar(std::uint8_t& value)
{
    if (std::uint64_t number = 0; readNumber(number, 1)) {
        value = static_cast<std::uint8_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readByteArray(BTI::CByteArray& value)
{
    SERI::CByteArrayLength head;
    if (!SERI::readByteArrayLength(*this, head)) {
        return *this;
    }
    // A compressed stream cannot step back: the two bytes already taken
    // begin the array.
    std::string bytes;
    if (head.firstBytesTaken) {
        bytes.push_back(static_cast<char>(head.firstBytes & 0xFFU));
        bytes.push_back(static_cast<char>(head.firstBytes >> 8));
    }
    // The length includes the two bytes already taken: with 300 announced, 298 are still to be
    // read.
    if (!readBlock(head.length - static_cast<std::uint32_t>(bytes.size()), bytes)) {
        return *this;
    }
    value.assign(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readUShort(std::uint16_t& value)
{
    if (std::uint64_t number = 0; readNumber(number, 2)) {
        value = static_cast<std::uint16_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readULong(std::uint32_t& value)
{
    if (std::uint64_t number = 0; readNumber(number, 4)) {
        value = static_cast<std::uint32_t>(number);
    }
    return *this;
}

// The 16-bit length allows at most 65535 bytes, so a string fits in one step of readBlock. Length
// 0 gives an empty string.
BTI::ITypedReader& CInflateBufferReader::readString(std::string& value)
{
    std::uint64_t length = 0;
    std::string text;
    if (readNumber(length, 2) && readBlock(static_cast<std::uint32_t>(length), text)) {
        value = std::move(text);
    }
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readShort(std::int16_t& value)
{
    if (std::uint64_t number = 0; readNumber(number, 2)) {
        value = static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
    }
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readLong(std::int32_t& value)
{
    if (std::uint64_t number = 0; readNumber(number, 4)) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
    }
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readFloat(float& value)
{
    if (std::uint64_t number = 0; readNumber(number, 4)) {
        value = std::bit_cast<float>(static_cast<std::uint32_t>(number));
    }
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readDouble(double& value)
{
    if (std::uint64_t number = 0; readNumber(number, 8)) {
        value = std::bit_cast<double>(number);
    }
    return *this;
}

BTI::ITypedReader& CInflateBufferReader::readChar(char& value)
{
    if (std::uint64_t number = 0; readNumber(number, 1)) {
        value = static_cast<char>(static_cast<std::uint8_t>(number));
    }
    return *this;
}

// Unlike the typed reads, a read that ends early leaves its partial bytes in the caller's buffer
// and returns their count.
std::int32_t CInflateBufferReader::readRaw(void* buffer, std::int32_t count)
{
    if (!VXK_CHECK(buffer != nullptr, "CInflateBufferReader", 252)) {
        return 0;
    }
    return inflateInto(buffer, count);
}

void CInflateBufferReader::seek(std::int32_t position)
{
    // A reader that has already failed keeps its first error code.
    if (position == getPosition() || !isGood()) {
        return;
    }
    m_result = Z_STREAM_ERROR;
    traceFailure("PLA::CInflateBufferReader cannot seek in compressed data! z_err: ");
}

// Prints m_result, so callers must set the failing code before the call.
void CInflateBufferReader::traceFailure(const char* text) const
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text + std::to_string(m_result));
    }
}

}  // namespace PLA
