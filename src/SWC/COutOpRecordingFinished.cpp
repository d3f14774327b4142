#include "SWC/COutOpRecordingFinished.h"

#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

namespace {

constexpr const char* kCOutOpRecordingFinishedSource = "COutOpRecordingFinished";

// The replay of a recording mode; any other mode is its own.
std::int32_t replayModeOf(std::int32_t mode)
{
    switch (mode) {
    case LengthControl::kStitchCounterCounting:
        return LengthControl::kStitchCounterReplay;
    case LengthControl::kLmsMeasuring:
        return LengthControl::kLmsReplay;
    case LengthControl::kMmCounterCounting:
        return LengthControl::kMmCounterReplay;
    default:
        return mode;
    }
}

}  // namespace

COutOpRecordingFinished::COutOpRecordingFinished(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpRecordingFinished::onSOChangeValue(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    const PARI::CParameterRef finished = usp->getStateOutputParameter(paramId, -1, -1, -1);
    if (finished.isNull()) {
        ::assertionFailed(kCOutOpRecordingFinishedSource, 58);
        return;
    }
    if (PARI::isParameterValueSet(finished) && finished->getValue()->getBool()) {
        const PARI::CParameterRef mode =
            readControlLink(Param::SEW_LENGTH_CONTROL_MODE, kCOutOpRecordingFinishedSource, 73);
        if (PARI::isParameterValueSet(mode)) {
            const std::int32_t recording = mode->getValue()->getLong();
            const std::int32_t replay = replayModeOf(recording);
            if (replay != recording) {
                writeControlLink(PARI::CParameterRef(new PARI::CParameter(
                    static_cast<std::uint16_t>(Param::SEW_LENGTH_CONTROL_MODE), new PARI::CVariant(replay))));
            }
        }
    }
    COutOperation::onSOChangeValue(paramId);
}

}  // namespace SWC
