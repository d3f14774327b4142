// A ramp sink that records a whole generated ramp as step entries and replays it one step at a time through the current tables.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace IOPI {

// `prepare` records a ramp (16-byte entries, 16000 of them); `nextStep` then replays it entry by entry and
// advances the microstep phase through the table each entry was recorded
// with. Room for all entries is reserved at construction, so recording and
// replaying never allocate; the room costs memory only as far as recordings
// have filled it. A recording that does not fit (too many entries, a delay before
// the first step, a table slot out of range) or that cannot be replayed (a
// step without a table, a table size or divisor that does not go together)
// is refused: `prepare` answers false with an Error line naming the cause.
class CStepperRampSingleStep : public IStepperRampStrategy::IStepperRampCB {
public:
    static constexpr std::size_t kMaxEntries = 16000;
    static constexpr std::size_t kTableSlots = 20;

    CStepperRampSingleStep();
    ~CStepperRampSingleStep() override;
    CStepperRampSingleStep(const CStepperRampSingleStep&) = delete;
    CStepperRampSingleStep& operator=(const CStepperRampSingleStep&) = delete;

    // Resets, keeps `strategy` and records its ramp for `signedSteps` steps
    // (the sign is the direction) within `timeUs`. True when the ramp used up
    // exactly the steps and the recording was accepted; false without a
    // strategy.
    bool prepare(const IStepperRampStrategy::Ptr& strategy, std::int32_t signedSteps, std::int32_t timeUs);
    // Replays the next entry: moves `phase`, answers the table word at the
    // new phase and the entry's step time. At the end: false, and the word of
    // the current table at `phase` (unchanged without one).
    bool nextStep(std::int32_t& phase, std::int32_t& tableWord, std::uint16_t& stepTime);
    // Continues the replay after the last entry that is not slower than the
    // one replayed last, so the motion decelerates from its current speed.
    void jumpToDeceleration();
    // Drops the strategy, the entries and the tables.
    void reset();

    std::size_t getEntryCount() const { return m_entries.size(); }
    std::uint16_t getStepTime(std::size_t index) const { return m_entries[index].stepTime; }
    // Empty while the recording is acceptable; otherwise why it was refused.
    const std::string& getRefusal() const { return m_refusal; }

    void onBlockBegin(std::int32_t repeatCount) override;
    void onBlockEnd() override;
    void addStep(std::uint16_t stepTimeUs) override;
    void addDelay(std::uint16_t delayUs) override;
    void invertDirection() override;
    void setCurrentTable(const std::vector<std::int32_t>& table, std::uint16_t tableIndex,
                         IStepperRampStrategy& owner) override;
    void selectCurrentTable(std::uint16_t tableIndex) override;
    void setTableItemIndex(std::int32_t& itemIndex) override;
    void setStepDivisor(std::uint16_t divisor) override;

    // The phase units one step moves on a table of `tableWords` words with
    // `divisor`; 0 when the two do not go together.
    static std::int32_t phaseAdvance(std::size_t tableWords, std::uint16_t divisor);

private:
    class SEntry {
    public:
        const std::vector<std::int32_t>* table{nullptr};
        std::int16_t itemIndex{-1};
        std::uint16_t divisor{0};
        std::uint16_t stepTime{0};
        bool forward{true};
    };

    void refuse(const std::string& reason);
    // Checks that every recorded entry can be replayed.
    bool checkReplayable();
    const std::vector<std::int32_t>* currentTable() const;

    std::vector<SEntry> m_entries;
    std::array<const std::vector<std::int32_t>*, kTableSlots> m_tables{};
    IStepperRampStrategy::Ptr m_strategy;
    std::string m_refusal;
    std::int32_t m_replayPosition{-1};
    std::int32_t m_pendingItemIndex{-1};
    std::int32_t m_repeatStart{0};
    std::int32_t m_repeatCount{0};
    std::uint16_t m_tableIndex{0};
    std::uint16_t m_divisor{0};
    bool m_forward{true};
};

}  // namespace IOPI
