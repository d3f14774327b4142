#include "IOPI/StepperRampShape.h"

namespace IOPI {

namespace {

void emitStep(std::uint16_t stepUs, std::int32_t& steps, std::int32_t& timeUs,
              IStepperRampStrategy::IStepperRampCB* sink)
{
    timeUs -= stepUs;
    --steps;
    if (sink != nullptr) {
        sink->addStep(stepUs);
    }
}

}  // namespace

void splitMinTimeCount(std::int32_t count, std::int32_t minTimeCount, std::int32_t& reduced, std::int32_t& extra)
{
    reduced = count;
    extra = 0;
    if (minTimeCount >= 2 && count != 0) {
        if (count > minTimeCount) {
            extra = minTimeCount - 2;
            reduced = count - extra;
        } else {
            extra = count - 1;
            reduced = 1;
        }
    }
}

void emitRampShape(std::span<const std::uint16_t> acceleration, std::uint16_t plateauUs, std::int32_t plateau,
                   std::span<const std::uint16_t> deceleration, std::int32_t& steps, std::int32_t& timeUs,
                   IStepperRampStrategy::IStepperRampCB* sink)
{
    std::int32_t blocks = 0;
    std::int32_t maxRepeat = 0;
    if (sink != nullptr) {
        maxRepeat = sink->getMaxRepeatCount();
        if (maxRepeat > 0) {
            blocks = plateau / maxRepeat;
            plateau -= blocks * maxRepeat;
        }
    }
    if (!acceleration.empty()) {
        if (sink != nullptr) {
            sink->beginBlock(1);
        }
        for (const std::uint16_t stepUs : acceleration) {
            emitStep(stepUs, steps, timeUs, sink);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    }
    const auto runBlock = [&](std::int32_t repeat) {
        if (sink != nullptr) {
            sink->beginBlock(repeat);
        }
        emitStep(plateauUs, steps, timeUs, sink);
        for (std::int32_t i = 1; i < repeat; ++i) {
            emitStep(plateauUs, steps, timeUs, nullptr);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    };
    for (std::int32_t block = 0; block < blocks; ++block) {
        runBlock(maxRepeat);
    }
    if (plateau != 0) {
        runBlock(plateau);
    }
    if (!deceleration.empty()) {
        if (sink != nullptr) {
            sink->beginBlock(1);
        }
        for (auto stepUs = deceleration.rbegin(); stepUs != deceleration.rend(); ++stepUs) {
            emitStep(*stepUs, steps, timeUs, sink);
        }
        if (sink != nullptr) {
            sink->endBlock();
        }
    }
}

}  // namespace IOPI
