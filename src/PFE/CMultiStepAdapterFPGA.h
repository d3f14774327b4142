// The ramp sink that encodes a generated ramp into the command words and table memory of the stepper timing hardware.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace PFE {

// Every block of the ramp becomes one multi-step command: the header words
// 0, control word, repeat × 256 + item byte; one word per step or pause in
// hardware ticks; then the end marker 2. The owner provides the command
// buffer (512 words) and the table memory (128 words: table slots 0 and 1
// and a copy of each), which must live as long as the encoder.
//
// `startRamp` puts the write cursor at the start of the buffer. Whatever the
// hardware cannot take (a word past the buffer, a block of more than 127
// words or 255 repeats, a step longer than a 16-bit tick count, a divisor
// or table index it does not know, a block ended before a table was
// selected) is not written: the ramp is marked refused with an Error line,
// and `isRefused` tells the owner not to hand the buffer on.
class CMultiStepAdapterFPGA : public IOPI::IStepperRampStrategy::IStepperRampCB {
public:
    static constexpr std::size_t kCommandWords = 512;
    static constexpr std::size_t kTableMemoryWords = 128;
    static constexpr std::size_t kTableWords = 32;
    static constexpr double kTicksPerUs = 4.1250721887633;
    static constexpr std::uint16_t kEndMarker = 2;

    CMultiStepAdapterFPGA(std::span<std::uint16_t> commands, std::span<std::uint32_t> tableMemory);

    // Write cursor to the start of the buffer, refusal cleared.
    void startRamp();
    bool isRefused() const { return !m_refusal.empty(); }
    const std::string& getRefusal() const { return m_refusal; }
    std::size_t getWriteCursor() const { return m_cursor; }
    std::size_t getEndMarkerPosition() const { return m_endMarker; }

    void onBlockBegin(std::int32_t repeatCount) override;
    void onBlockEnd() override;
    void addStep(std::uint16_t stepTimeUs) override;
    void addDelay(std::uint16_t delayUs) override;
    void selectCurrentTable(std::uint16_t tableIndex) override;
    void setTableItemIndex(std::int32_t& itemIndex) override;
    void setStepDivisor(std::uint16_t divisor) override;

    // Copies `table` (32 words) into slot `index` (0 or 1) and its copy,
    // unless the slot holds the table of `owner` already. False when the
    // index or the table's length does not fit.
    bool loadCurrentTable(const std::vector<std::int32_t>& table, std::uint16_t index,
                          const IOPI::IStepperRampStrategy* owner);

    // The three header words of a command.
    static std::array<std::uint16_t, 3> encodeBlockHeader(std::uint16_t count, std::uint16_t divisorCode,
                                                          std::uint16_t tableIndex, bool forward, bool itemFlag,
                                                          std::uint16_t itemIndex, bool secondItemFlag,
                                                          std::uint16_t secondItemValue, std::uint16_t repeat);

private:
    void refuse(const std::string& reason);
    // Writes one word at the cursor when it fits.
    bool writeWord(std::uint16_t word);
    void addTicks(std::uint16_t timeUs);

    std::span<std::uint16_t> m_commands;
    std::span<std::uint32_t> m_tableMemory;
    std::array<const IOPI::IStepperRampStrategy*, 2> m_tableOwners{};
    std::string m_refusal;
    std::size_t m_cursor{0};
    std::size_t m_headerCursor{0};
    std::size_t m_endMarker{0};
    std::int32_t m_wordCount{0};
    std::int32_t m_repeat{0};
    std::int32_t m_tableIndex{-1};
    std::uint16_t m_divisorCode{0};
    std::uint16_t m_itemIndex{0};
    bool m_itemFlag{false};
    bool m_delay{false};
    bool m_inBlock{false};
    bool m_forward{true};
    bool m_invert{false};
};

}  // namespace PFE
