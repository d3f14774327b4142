/*
 * Computes a speed ramp in one loop: step times shrink from the maximum, may hold at the minimum
 * as a plateau, and grow again. The loop index counts steps and jumps over the plateau. Steps and
 * time are charged the same with or without a sink, and the budget never limits the ramp, so
 * timeUs can end negative. Hooks are other strategies, looked up by name in resolve, that run at
 * the edges of the plateau and only when there is a sink.
 */
#include "IOPI/CStepperRampStrategyCalculatedRamp.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>

namespace IOPI {

CStepperRampStrategyCalculatedRamp::CStepperRampStrategyCalculatedRamp(std::uint16_t maxStepUs, std::uint16_t minStepUs)
    : m_minStepUs(minStepUs), m_maxStepUs(maxStepUs)
{
}

void CStepperRampStrategyCalculatedRamp::describe(SERI::ISerContext& context)
{
    IStepperRampStrategy::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MinStepUs", m_minStepUs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxStepUs", m_maxStepUs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StrategyNameAfterAcceleration", m_afterAccelerationName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StrategyNameBeforeDecceleration", m_beforeDecelerationName));
}

void CStepperRampStrategyCalculatedRamp::generate(std::int32_t& steps, std::int32_t& timeUs, IStepperRampCB* sink)
{
    const std::int32_t count = steps;
    if (count <= 0) {
        return;
    }
    const std::int32_t mid = (count - 1) / 2;
    const std::int32_t last = count - 1;
    std::int32_t stepUs = m_maxStepUs;
    // Kept in 1/256 µs so that small changes per step are not lost to rounding.
    std::int32_t fixed = static_cast<std::int32_t>(m_maxStepUs) * 256;
    std::int32_t denominator = 1;
    std::int32_t decelerationStart = count;
    EPhase phase = EPhase::kAccelerating;

    if (sink != nullptr) {
        sink->beginBlock(1);
    }
    for (std::int32_t i = 0; i < count; ++i) {
        if (phase == EPhase::kAccelerating || phase == EPhase::kDecelerating) {
            --steps;
            timeUs -= stepUs;
            if (sink != nullptr) {
                sink->addStep(static_cast<std::uint16_t>(stepUs));
            }
        }
        if (phase == EPhase::kAccelerating && i == mid) {
            phase = EPhase::kDecelerating;
            // The negative denominator turns the same update into growth. With 5 steps from 1000
            // it is -11 here and -7 after the update, undoing the earlier division by 9: 1000,
            // 600, 467, 600, 1000.
            denominator = 4 * (i - count) + 1;
            if (count % 2 == 0) {
                // The fastest step time is emitted twice.
                denominator += 4;
                // Skipping the update repeats the time, and the 4 added above stands in for it: 4
                // steps give 1000, 600, 600, 1000.
                continue;
            }
        } else if (phase == EPhase::kPlateau && i == decelerationStart) {
            // This index emits nothing, because the plateau already includes its step.
            phase = EPhase::kDecelerating;
            if (sink != nullptr) {
                sink->endBlock();
                runHook(m_beforeDeceleration, sink);
                sink->beginBlock(1);
            }
            denominator = 4 * (i - count) + 5;
            continue;
        }
        if (phase != EPhase::kAccelerating && phase != EPhase::kDecelerating) {
            continue;
        }
        if (i == last) {
            phase = EPhase::kDone;
            continue;
        }
        denominator += 4;
        // From 1000 the first denominator is 5, which takes off two fifths and gives 600.
        fixed -= (2 * fixed) / denominator;
        stepUs = (fixed + 128) >> 8;
        if (phase != EPhase::kAccelerating || stepUs > m_minStepUs) {
            continue;
        }
        // The plateau: right after the first step it fills the rest of the
        // ramp; otherwise it mirrors the acceleration around the middle.
        phase = EPhase::kPlateau;
        stepUs = m_minStepUs;
        // With 12 steps and the minimum reached at i = 3, 4 steps are out, the plateau takes 6 and
        // deceleration starts at index 9, leaving 2: 12 in all.
        const std::int32_t plateau = i == 0 ? count - 1 : count - 2 * i;
        decelerationStart = count - i;
        if (sink != nullptr) {
            sink->endBlock();
            runHook(m_afterAcceleration, sink);
            const std::int32_t maxRepeat = std::max(sink->getMaxRepeatCount(), 1);
            for (std::int32_t left = plateau; left > 0;) {
                // A sink that repeats at most 250 times gets a plateau of 600 as 250, 250 and 100.
                const std::int32_t slice = std::min(left, maxRepeat);
                sink->beginBlock(slice);
                sink->addStep(m_minStepUs);
                left -= slice;
                // The last slice stays open; the start of deceleration or the end of the method
                // closes it.
                if (left > 0) {
                    sink->endBlock();
                }
            }
        }
        steps -= plateau;
        timeUs -= plateau * static_cast<std::int32_t>(m_minStepUs);
        // The loop's increment then lands on decelerationStart; if that equals count, the loop
        // ends.
        i = decelerationStart - 1;
    }
    if (sink != nullptr) {
        sink->endBlock();
    }
}

std::int32_t CStepperRampStrategyCalculatedRamp::getMinimumSteps()
{
    return 1;
}

void CStepperRampStrategyCalculatedRamp::resolve(IStepperRampStrategy& root)
{
    if (m_afterAcceleration.isNull() && !m_afterAccelerationName.empty()) {
        m_afterAcceleration = root.findByName(m_afterAccelerationName);
    }
    if (m_beforeDeceleration.isNull() && !m_beforeDecelerationName.empty()) {
        m_beforeDeceleration = root.findByName(m_beforeDecelerationName);
    }
}

void CStepperRampStrategyCalculatedRamp::collectReachable(std::vector<IStepperRampStrategy*>& reachable)
{
    if (m_afterAcceleration) {
        reachable.push_back(m_afterAcceleration.get());
    }
    if (m_beforeDeceleration) {
        reachable.push_back(m_beforeDeceleration.get());
    }
}

void CStepperRampStrategyCalculatedRamp::dropReferences()
{
    // The names stay, so resolve can look the hooks up again.
    m_afterAcceleration.reset();
    m_beforeDeceleration.reset();
}

void CStepperRampStrategyCalculatedRamp::setHookNames(const std::string& afterAcceleration,
                                                      const std::string& beforeDeceleration)
{
    m_afterAccelerationName = afterAcceleration;
    m_beforeDecelerationName = beforeDeceleration;
}

void CStepperRampStrategyCalculatedRamp::runHook(const Ptr& hook, IStepperRampCB* sink)
{
    if (hook) {
        // The hook gets zero counts of its own, so what it emits is not charged to the ramp.
        std::int32_t steps = 0;
        std::int32_t timeUs = 0;
        hook->generate(steps, timeUs, sink);
    }
}

}  // namespace IOPI
