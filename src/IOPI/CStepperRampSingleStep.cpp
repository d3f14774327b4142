/*
 * Records a generated ramp as a flat list of steps and replays it entry by entry. prepare resets
 * everything, lets the strategy call the sink methods and then checks the result; table, divisor,
 * direction and item index are running settings that addStep freezes into each entry. The sink
 * calls return nothing, so a problem while recording only sets a refusal text, which prepare turns
 * into false. nextStep relies on that check without repeating it, so it must only follow an
 * accepted recording.
 */
#include "IOPI/CStepperRampSingleStep.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdint>

namespace IOPI {

namespace {

std::int32_t wrapped(std::int32_t value, std::int32_t size)
{
    // The remainder takes the sign of the value: -2 on a table of 32 stays -2 and becomes 30.
    const std::int32_t rest = value % size;
    return rest < 0 ? rest + size : rest;
}

}  // namespace

CStepperRampSingleStep::CStepperRampSingleStep()
{
    m_entries.reserve(kMaxEntries);
}

CStepperRampSingleStep::~CStepperRampSingleStep() = default;

bool CStepperRampSingleStep::prepare(const IStepperRampStrategy::Ptr& strategy, std::int32_t signedSteps,
                                     std::int32_t timeUs)
{
    // The tables go too, so a strategy has to set them again while it generates.
    reset();
    if (!strategy) {
        return false;
    }
    m_strategy = strategy;
    std::int32_t steps = signedSteps;
    m_forward = true;
    if (signedSteps < 0) {
        m_forward = false;
        // INT32_MIN has no positive counterpart, so it is taken as one step less.
        steps = signedSteps == INT32_MIN ? INT32_MAX : -signedSteps;
    }
    // generate counts steps down by what it emitted; a rest makes the result false even without a
    // refusal.
    m_strategy->generate(steps, timeUs, this);
    if (!m_refusal.empty() || !checkReplayable()) {
        TCSI::trace(TCSI::Channel::IOPI, TCSI::kError, TCSI::kDefault,
                    "Stepper ramp '" + m_strategy->getStrategyName() + "' refused: " + m_refusal);
        return false;
    }
    return steps == 0;
}

bool CStepperRampSingleStep::nextStep(std::int32_t& phase, std::int32_t& tableWord, std::uint16_t& stepTime)
{
    // The position stays on the last entry, so further calls give the same answer. The word comes
    // from the table selected last while recording, and phase and step time are left alone.
    if (m_replayPosition + 1 >= static_cast<std::int32_t>(m_entries.size())) {
        const std::vector<std::int32_t>* table = currentTable();
        if (table != nullptr && phase >= 0 && static_cast<std::size_t>(phase) < table->size()) {
            tableWord = (*table)[static_cast<std::size_t>(phase)];
        }
        return false;
    }
    ++m_replayPosition;
    const SEntry& entry = m_entries[static_cast<std::size_t>(m_replayPosition)];
    if (entry.itemIndex >= 0) {
        phase = entry.itemIndex;
    } else {
        // `checkReplayable` made sure the table and divisor go together.
        const auto size = static_cast<std::int32_t>(entry.table->size());
        // On 32 words with divisor 4 a step is 2 words, so forward from phase 31 leads to 33,
        // wrapped to 1.
        const std::int32_t advance = phaseAdvance(entry.table->size(), entry.divisor);
        phase = wrapped(entry.forward ? phase + advance : phase - advance, size);
    }
    if (entry.table != nullptr && phase >= 0 && static_cast<std::size_t>(phase) < entry.table->size()) {
        tableWord = (*entry.table)[static_cast<std::size_t>(phase)];
    }
    stepTime = entry.stepTime;
    return true;
}

void CStepperRampSingleStep::jumpToDeceleration()
{
    if (m_replayPosition < 0 || m_entries.empty()) {
        return;
    }
    const std::uint16_t current = m_entries[static_cast<std::size_t>(m_replayPosition)].stepTime;
    // Searching from the end finds the matching speed in the slowing part. With times 900, 500,
    // 300, 500, 900 and the second entry just replayed, the fourth is chosen and 900 comes next.
    // The current entry itself matches, so the replay never jumps backwards.
    for (std::size_t index = m_entries.size(); index-- > 0;) {
        if (m_entries[index].stepTime <= current) {
            m_replayPosition = static_cast<std::int32_t>(index);
            return;
        }
    }
}

void CStepperRampSingleStep::reset()
{
    m_strategy.reset();
    m_forward = true;
    m_replayPosition = -1;
    // Clearing keeps the capacity, so the room reserved at construction survives.
    m_entries.clear();
    m_pendingItemIndex = -1;
    m_tableIndex = 0;
    m_divisor = 0;
    m_repeatStart = 0;
    m_repeatCount = 0;
    m_tables.fill(nullptr);
    m_refusal.clear();
}

void CStepperRampSingleStep::onBlockBegin(std::int32_t repeatCount)
{
    m_repeatStart = static_cast<std::int32_t>(m_entries.size());
    m_repeatCount = repeatCount;
}

void CStepperRampSingleStep::onBlockEnd()
{
    const auto start = static_cast<std::size_t>(m_repeatStart);
    const std::size_t length = m_entries.size() - start;
    if (length > 0 && m_repeatCount > 1) {
        const auto copies = static_cast<std::size_t>(m_repeatCount - 1);
        // Dividing the free room avoids an overflowing product. With 15990 entries and a block of
        // 3, 10 are free, so up to 3 copies fit.
        if (copies > (kMaxEntries - m_entries.size()) / length) {
            refuse("more than " + std::to_string(kMaxEntries) + " steps");
        } else {
            // Within the reserved room: the block copied from never moves.
            for (std::size_t copy = 0; copy < copies; ++copy) {
                for (std::size_t index = 0; index < length; ++index) {
                    const SEntry entry = m_entries[start + index];
                    m_entries.push_back(entry);
                }
            }
        }
    }
    m_repeatStart = 0;
    m_repeatCount = 0;
}

void CStepperRampSingleStep::addStep(std::uint16_t stepTimeUs)
{
    if (m_entries.size() >= kMaxEntries) {
        refuse("more than " + std::to_string(kMaxEntries) + " steps");
        return;
    }
    if (m_pendingItemIndex > INT16_MAX) {
        refuse("table item " + std::to_string(m_pendingItemIndex));
        return;
    }
    SEntry& entry = m_entries.emplace_back();
    entry.table = currentTable();
    entry.forward = m_forward;
    entry.divisor = m_divisor;
    entry.itemIndex = static_cast<std::int16_t>(m_pendingItemIndex < 0 ? -1 : m_pendingItemIndex);
    entry.stepTime = stepTimeUs;
    // An item index applies to one step; those after it advance by the divisor again.
    m_pendingItemIndex = -1;
}

void CStepperRampSingleStep::addDelay(std::uint16_t delayUs)
{
    if (m_entries.empty()) {
        refuse("a delay before the first step");
        return;
    }
    // An entry has no pause of its own, so the delay lengthens the step before it. Inside a block
    // this happens before the copying: a step of 500 with a delay of 100, repeated 3 times, gives
    // three steps of 600.
    SEntry& last = m_entries.back();
    last.stepTime = static_cast<std::uint16_t>(last.stepTime + delayUs);
}

void CStepperRampSingleStep::invertDirection()
{
    m_forward = !m_forward;
}

void CStepperRampSingleStep::setCurrentTable(const std::vector<std::int32_t>& table, std::uint16_t tableIndex,
                                             IStepperRampStrategy& /*owner*/)
{
    if (tableIndex >= kTableSlots) {
        refuse("current table index " + std::to_string(tableIndex) + " (at most " + std::to_string(kTableSlots - 1) +
               ")");
        return;
    }
    // Only the address is kept, so the table has to outlive the replay.
    m_tables[tableIndex] = &table;
}

void CStepperRampSingleStep::selectCurrentTable(std::uint16_t tableIndex)
{
    // Not checked here: a slot out of range counts as no table, which checkReplayable refuses for
    // steps without an item index.
    m_tableIndex = tableIndex;
}

void CStepperRampSingleStep::setTableItemIndex(std::int32_t& itemIndex)
{
    m_pendingItemIndex = itemIndex;
}

void CStepperRampSingleStep::setStepDivisor(std::uint16_t divisor)
{
    m_divisor = divisor;
}

std::int32_t CStepperRampSingleStep::phaseAdvance(std::size_t tableWords, std::uint16_t divisor)
{
    // A table covers four full steps: 32 words take 8 per full step.
    std::int32_t perFullStep = 0;
    switch (tableWords) {
    case 32:
        perFullStep = 8;
        break;
    case 16:
        perFullStep = 4;
        break;
    case 8:
        perFullStep = 2;
        break;
    default:
        return 0;
    }
    switch (divisor) {
    case 1:
    case 2:
    case 4:
    case 8:
        // A step must be a whole number of words: 16 words with divisor 8 would need half a word
        // and give 0.
        return perFullStep % divisor == 0 ? perFullStep / divisor : 0;
    default:
        return 0;
    }
}

void CStepperRampSingleStep::refuse(const std::string& reason)
{
    if (m_refusal.empty()) {
        m_refusal = reason;
    }
}

bool CStepperRampSingleStep::checkReplayable()
{
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        const SEntry& entry = m_entries[index];
        if (entry.itemIndex >= 0) {
            // An item index without a table is accepted; nextStep then sets the phase and leaves
            // the table word unchanged.
            if (entry.table != nullptr && static_cast<std::size_t>(entry.itemIndex) >= entry.table->size()) {
                refuse("table item " + std::to_string(entry.itemIndex) + " beyond its table of " +
                       std::to_string(entry.table->size()) + " words");
                return false;
            }
            continue;
        }
        if (entry.table == nullptr) {
            refuse("step " + std::to_string(index + 1) + " without a current table");
            return false;
        }
        if (phaseAdvance(entry.table->size(), entry.divisor) == 0) {
            refuse("step " + std::to_string(index + 1) + ": step divisor " + std::to_string(entry.divisor) +
                   " on a table of " + std::to_string(entry.table->size()) + " words");
            return false;
        }
    }
    return true;
}

const std::vector<std::int32_t>* CStepperRampSingleStep::currentTable() const
{
    return m_tableIndex < kTableSlots ? m_tables[m_tableIndex] : nullptr;
}

}  // namespace IOPI
