/*
 * Turns ramp callbacks into command words in a caller-supplied buffer. Opening a block reserves
 * three words for its header, since the word count and flags are known only at the end; steps and
 * pauses then append tick counts, and closing the block fills in the header and appends the end
 * marker. The first refusal is kept while later callbacks still run, so the owner must check for
 * it before using the buffer. Table selection, divisor and slot owners carry over into the next
 * ramp.
 */
#include "PFE/CMultiStepAdapterFPGA.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>

namespace PFE {

namespace {

constexpr std::int32_t kMaxWordsPerBlock = 127;
constexpr std::int32_t kMaxRepeat = 255;
constexpr std::uint16_t kItemLimit = 16;
constexpr std::uint16_t kNoItemBit = 1U << 14;
constexpr std::uint16_t kNoSecondItemBit = 1U << 15;
constexpr std::uint16_t kBackwardBit = 1U << 12;
constexpr std::uint16_t kTableOneBit = 1U << 11;

}  // namespace

CMultiStepAdapterFPGA::CMultiStepAdapterFPGA(std::span<std::uint16_t> commands, std::span<std::uint32_t> tableMemory)
    : m_commands(commands), m_tableMemory(tableMemory)
{
}

void CMultiStepAdapterFPGA::startRamp()
{
    m_cursor = 0;
    m_headerCursor = 0;
    m_endMarker = 0;
    m_wordCount = 0;
    m_repeat = 0;
    m_delay = false;
    m_inBlock = false;
    m_itemFlag = false;
    m_itemIndex = 0;
    m_refusal.clear();
}

void CMultiStepAdapterFPGA::onBlockBegin(std::int32_t repeatCount)
{
    if (repeatCount < 0 || repeatCount > kMaxRepeat) {
        refuse("a block of " + std::to_string(repeatCount) + " repeats");
        return;
    }
    if (m_cursor + 3 > m_commands.size()) {
        refuse("more than " + std::to_string(m_commands.size()) + " command words");
        return;
    }
    m_repeat = repeatCount;
    m_headerCursor = m_cursor;
    m_cursor += 3;
    m_wordCount = 0;
    m_delay = false;
    m_inBlock = true;
}

void CMultiStepAdapterFPGA::onBlockEnd()
{
    // After a refused begin there is no reserved header, so the end is ignored.
    if (!m_inBlock) {
        return;
    }
    m_inBlock = false;
    // The header keeps seven bits of the count: 128 would be encoded as 0.
    if (m_wordCount > kMaxWordsPerBlock) {
        refuse("a block of " + std::to_string(m_wordCount) + " words");
        return;
    }
    if (m_tableIndex < 0) {
        refuse("a block before a current table was selected");
        return;
    }
    // One pause gives the whole block divisor code 0, whatever divisor is set. The direction is
    // the exclusive or of the two flags.
    const auto header = encodeBlockHeader(static_cast<std::uint16_t>(m_wordCount), m_delay ? 0 : m_divisorCode,
                                          static_cast<std::uint16_t>(m_tableIndex), m_forward != m_invert, m_itemFlag,
                                          m_itemIndex, false, 0, static_cast<std::uint16_t>(m_repeat));
    std::copy(header.begin(), header.end(), m_commands.begin() + static_cast<std::ptrdiff_t>(m_headerCursor));
    const std::size_t marker = m_cursor;
    // The marker is not part of the header's word count. Its position is recorded only if it
    // fitted, so otherwise the previous block's marker position stays.
    if (writeWord(kEndMarker)) {
        m_endMarker = marker;
    }
    m_itemFlag = false;
    m_itemIndex = 0;
}

void CMultiStepAdapterFPGA::addStep(std::uint16_t stepTimeUs)
{
    addTicks(stepTimeUs);
}

void CMultiStepAdapterFPGA::addDelay(std::uint16_t delayUs)
{
    m_delay = true;
    addTicks(delayUs);
}

void CMultiStepAdapterFPGA::selectCurrentTable(std::uint16_t tableIndex)
{
    if (tableIndex > 1) {
        refuse("current table index " + std::to_string(tableIndex));
        return;
    }
    m_tableIndex = tableIndex;
}

void CMultiStepAdapterFPGA::setTableItemIndex(std::int32_t& itemIndex)
{
    if (itemIndex < 0 || itemIndex >= kItemLimit) {
        refuse("table item " + std::to_string(itemIndex));
        return;
    }
    m_itemFlag = true;
    m_itemIndex = static_cast<std::uint16_t>(itemIndex);
}

void CMultiStepAdapterFPGA::setStepDivisor(std::uint16_t divisor)
{
    // Codes fall as the divisor grows: 1 gives 4, 8 gives 1. Code 0 stands until a divisor is set.
    switch (divisor) {
    case 1:
        m_divisorCode = 4;
        break;
    case 2:
        m_divisorCode = 3;
        break;
    case 4:
        m_divisorCode = 2;
        break;
    case 8:
        m_divisorCode = 1;
        break;
    default:
        refuse("step divisor " + std::to_string(divisor));
        break;
    }
}

bool CMultiStepAdapterFPGA::loadCurrentTable(const std::vector<std::int32_t>& table, std::uint16_t index,
                                             const IOPI::IStepperRampStrategy* owner)
{
    if (index > 1 || m_tableMemory.size() < kTableMemoryWords) {
        return false;
    }
    // The owner's address stands for the table's content: a repeated call with the same owner
    // copies nothing, even if the table differs. A null owner always copies.
    if (owner != nullptr && m_tableOwners[index] == owner) {
        return true;
    }
    if (table.size() != kTableWords) {
        return false;
    }
    for (std::size_t word = 0; word < kTableWords; ++word) {
        const auto value = static_cast<std::uint32_t>(table[word]);
        m_tableMemory[index * kTableWords + word] = value;
        // The copy lies 64 words higher: word 0 of slot 1 goes to 32 and 96.
        m_tableMemory[2 * kTableWords + index * kTableWords + word] = value;
    }
    m_tableOwners[index] = owner;
    return true;
}

std::array<std::uint16_t, 3> CMultiStepAdapterFPGA::encodeBlockHeader(
    std::uint16_t count, std::uint16_t divisorCode, std::uint16_t tableIndex, bool forward, bool itemFlag,
    std::uint16_t itemIndex, bool secondItemFlag, std::uint16_t secondItemValue, std::uint16_t repeat)
{
    // Example: count 5, divisor code 3, table 1, forward and no items give 0x000A + 0x0300 +
    // 0x0800 + 0x4000 + 0x8000 = 0xCB0A.
    std::uint16_t control = static_cast<std::uint16_t>((count & 0x7FU) << 1);
    control = static_cast<std::uint16_t>(control | ((divisorCode & 0x7U) << 8));
    if (tableIndex == 1) {
        control |= kTableOneBit;
    }
    if (!forward) {
        control |= kBackwardBit;
    }
    std::uint16_t item = 0;
    if (itemFlag) {
        item = static_cast<std::uint16_t>(itemIndex & 0xFFU);
    } else {
        control |= kNoItemBit;
    }
    // Both items share the low byte of the third word, so the second counts only when the first is
    // absent. Repeat 2 with item 5 gives 0x0205.
    if (secondItemFlag && !itemFlag) {
        item = static_cast<std::uint16_t>(secondItemValue & 0xFFU);
    } else {
        control |= kNoSecondItemBit;
    }
    return {0, control, static_cast<std::uint16_t>((repeat & 0xFFU) * 256U + item)};
}

void CMultiStepAdapterFPGA::refuse(const std::string& reason)
{
    if (m_refusal.empty()) {
        m_refusal = reason;
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault, "Stepper command encoder: " + reason);
    }
}

bool CMultiStepAdapterFPGA::writeWord(std::uint16_t word)
{
    if (m_cursor >= m_commands.size()) {
        refuse("more than " + std::to_string(m_commands.size()) + " command words");
        return false;
    }
    m_commands[m_cursor++] = word;
    return true;
}

void CMultiStepAdapterFPGA::addTicks(std::uint16_t timeUs)
{
    // Truncated, not rounded: 100 us is about 412.5 ticks and becomes 412. The longest time that
    // fits is 15887 us, which gives 65535.
    const double ticks = std::trunc(static_cast<double>(timeUs) * kTicksPerUs);
    if (ticks > 65535.0) {
        refuse("a step of " + std::to_string(timeUs) + " us, longer than the hardware counts");
        return;
    }
    if (writeWord(static_cast<std::uint16_t>(ticks))) {
        ++m_wordCount;
    }
}

}  // namespace PFE
