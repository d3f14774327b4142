/*
 * Converts between the thread data of stop layers and a block of big-endian records. Both
 * directions reset the caller's iterator and walk it, so its position is not preserved. Writing
 * appends the records first and then fills the total length and the count into the header. Reading
 * checks each record against the block's size and stops at the first that does not fit, keeping
 * what earlier records have set.
 */
#include "UEPExp/InfBlock.h"

#include "UEPExp/CStopLayerIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"

#include <charconv>
#include <cstring>
#include <string>

namespace UEPExp {

namespace {

// Length 2, number 2, colour 3 and thread number 2 make the 9 bytes before the name; the two
// terminating zeros bring the fixed part to 11.
constexpr std::size_t kRecordFixedSize = 11;
constexpr std::size_t kRecordTextOffset = 9;
constexpr std::size_t kLongestName = 79;
constexpr std::size_t kLongestThirdText = 499;

std::uint32_t read32(const std::uint8_t* bytes)
{
    // Each byte is widened before the shift: promoted to a signed int, a byte of 0x80 or more
    // would reach the sign bit when shifted by 24.
    return (static_cast<std::uint32_t>(bytes[0]) << 24U) | (static_cast<std::uint32_t>(bytes[1]) << 16U) |
           (static_cast<std::uint32_t>(bytes[2]) << 8U) | static_cast<std::uint32_t>(bytes[3]);
}

std::uint16_t read16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>((bytes[0] << 8U) | bytes[1]);
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    out[at] = static_cast<std::uint8_t>(value >> 24U);
    out[at + 1] = static_cast<std::uint8_t>(value >> 16U);
    out[at + 2] = static_cast<std::uint8_t>(value >> 8U);
    out[at + 3] = static_cast<std::uint8_t>(value);
}

void append16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8U));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The length of the zero-terminated text at `from` that ends before `end`; false when it does not end there.
bool textLength(const std::uint8_t* from, const std::uint8_t* end, std::size_t& length)
{
    // `from` must not lie behind `end`, or the difference would turn into a huge unsigned length.
    // Callers make sure of that before they call.
    const void* zero = std::memchr(from, 0, static_cast<std::size_t>(end - from));
    if (zero == nullptr) {
        return false;
    }
    length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - from);
    return true;
}

}  // namespace

bool applyInfBlock(const std::uint8_t* block, std::size_t size, CStopLayerIterator& layers)
{
    if (block == nullptr || size < kInfSmallestBlock) {
        return false;
    }
    // What is left behind a leading "inf" still holds the whole header.
    static_assert(kInfSmallestBlock - 3 >= kInfHeaderSize);
    if (std::memcmp(block, "inf", 3) == 0) {
        block += 3;
        size -= 3;
    }
    // The field at 4 counts the header bytes after itself, so the usual 8 gives 16 as the first
    // record's offset. The sum is 64 bits wide, so a field near the 32-bit limit cannot wrap to a
    // small offset.
    const std::uint64_t start = 8ULL + read32(block + 4);
    const std::uint32_t count = read32(block + 12);
    std::uint64_t offset = start;
    layers.reset();
    UEPI::IStopLayer* layer = layers.next();
    // The stored count is only an upper limit; the walk also ends when the layers run out.
    for (std::uint32_t index = 0; index < count && layer != nullptr; ++index) {
        if (offset + 6 > size) {
            break;
        }
        const std::uint8_t* record = block + offset;
        const std::size_t length = read16(record);
        // The minimum of 11 keeps the fixed fields and the start of the name inside the record,
        // and guarantees that `offset` moves on with each pass.
        if (length < kRecordFixedSize || offset + length > size) {
            break;
        }
        const std::uint8_t* const recordEnd = record + length;
        std::size_t nameLength = 0;
        if (!textLength(record + kRecordTextOffset, recordEnd, nameLength)) {
            break;
        }
        // A record with an empty or too long name is passed over without using up a layer: the
        // next record is tried on the same one.
        if (nameLength >= 1 && nameLength <= kLongestName) {
            UEPI::IThreadData* thread = layer->getThreadData();
            thread->setRed(record[4]);
            thread->setGreen(record[5]);
            thread->setBlue(record[6]);
            // The number is kept as text on the thread: the bytes 1 and 44 become "300".
            thread->setText2(std::to_string(read16(record + 7)).c_str());
            const std::string name(reinterpret_cast<const char*>(record + kRecordTextOffset), nameLength);
            thread->setText1(name.c_str());
            const std::uint8_t* third = record + kRecordTextOffset + nameLength + 1;
            std::size_t thirdLength = 0;
            // The third text may be absent. A record of length 11 with a one-letter name has its
            // zero in the last byte, so `third` equals `recordEnd`. The layer then keeps its third
            // text, and the walk still goes on to the next layer.
            if (third < recordEnd && textLength(third, recordEnd, thirdLength) && thirdLength >= 1 &&
                thirdLength <= kLongestThirdText) {
                const std::string text(reinterpret_cast<const char*>(third), thirdLength);
                thread->setText3(text.c_str());
            }
            layer = layers.next();
        }
        offset += length;
    }
    // True says that the block was large enough to be read, even if no record was applied.
    return true;
}

std::vector<std::uint8_t> buildInfBlock(CStopLayerIterator& layers)
{
    std::vector<std::uint8_t> out(kInfHeaderSize, 0);
    put32(out, 0, 1);
    put32(out, 4, 8);
    std::uint32_t count = 0;
    layers.reset();
    for (UEPI::IStopLayer* layer = layers.next(); layer != nullptr; layer = layers.next()) {
        const UEPI::IThreadData* thread = layer->getThreadData();
        // Longer texts are cut to what a reader applies: a record with a
        // longer name would not move on to the next layer.
        const std::string name =
            std::string(thread->getText1() != nullptr ? thread->getText1() : "").substr(0, kLongestName);
        const std::string third =
            std::string(thread->getText3() != nullptr ? thread->getText3() : "").substr(0, kLongestThirdText);
        const std::string numberText = thread->getText2() != nullptr ? thread->getText2() : "";
        // Stays 0 when the text is null, does not start with a digit or is out of range, because
        // from_chars then leaves it alone. "12a" gives 12.
        std::uint32_t number = 0;
        std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
        ++count;
        // At most 79 + 499 + 11 = 589, which fits the 16-bit length.
        append16(out, static_cast<std::uint32_t>(name.size() + third.size() + kRecordFixedSize));
        append16(out, count);
        out.push_back(thread->getRed());
        out.push_back(thread->getGreen());
        out.push_back(thread->getBlue());
        append16(out, number);
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
        out.insert(out.end(), third.begin(), third.end());
        out.push_back(0);
    }
    // The first 8 bytes are not counted: without layers this is 16 - 8 = 8, and one layer with a
    // three-letter name and no third text adds 14 to make 22.
    put32(out, 8, static_cast<std::uint32_t>(out.size() - 8));
    put32(out, 12, count);
    return out;
}

}  // namespace UEPExp
