// The seven per-stitch thread-tension shifters: by needle position, by needle stroke (signed, unsigned, in steps), and the empirical ones by stroke, scale and thread consumption.
#pragma once

#include "SWC/ISwcThreadTensionShifter.h"

namespace SWC {

// The shifters differ only in the one notification they override, so they
// are kept together. The needle-movement shifts use single precision and
// the half (4.5 mm) and whole (9 mm) needle-swing range.

// e × (new + 4.5) / 9.
class CSwcTTSNeedlePositionControlled : public ISwcThreadTensionShifter {
public:
    using ISwcThreadTensionShifter::ISwcThreadTensionShifter;
    void notifyNewNeedlePosition(float aOldPosition, float aNewPosition) override;
};

// By the stroke s = |old − new| alone: 0 up to 1, 0.05 up to 2, 0.075 up to
// 6, 0.1 above.
class CSwcTTSPelvoStrategyNeedleStrokeControlled : public ISwcThreadTensionShifter {
public:
    using ISwcThreadTensionShifter::ISwcThreadTensionShifter;
    void notifyNewNeedlePosition(float aOldPosition, float aNewPosition) override;
};

// e × (old − new) / 9.
class CSwcTTSSignedNeedleStrokeControlled : public ISwcThreadTensionShifter {
public:
    using ISwcThreadTensionShifter::ISwcThreadTensionShifter;
    void notifyNewNeedlePosition(float aOldPosition, float aNewPosition) override;
};

// e × |old − new| / 9.
class CSwcTTSUnsignedNeedleStrokeControlled : public ISwcThreadTensionShifter {
public:
    using ISwcThreadTensionShifter::ISwcThreadTensionShifter;
    void notifyNewNeedlePosition(float aOldPosition, float aNewPosition) override;
};

// The empirical shift of the stroke |old − new|.
class CSwcTTShifterEmpiricalStrategyNeedleStrokeControlled : public ISwcThreadTensionShifter {
public:
    using ISwcThreadTensionShifter::ISwcThreadTensionShifter;
    void notifyNewNeedlePosition(float aOldPosition, float aNewPosition) override;
};

// Overrides no notification, so selected it sets no offset. Its own
// `notifyScaleChanged` looks the scale factor of parameter 215 up as the
// key; nothing calls it.
class CSwcTTShifterEmpiricalStrategyScaleXControlled : public ISwcThreadTensionShifter {
public:
    using ISwcThreadTensionShifter::ISwcThreadTensionShifter;
    // True after setting the offset for parameter 215, true without acting
    // for another id, false for a parameter without value.
    bool notifyScaleChanged(PARI::CParameterRef& aParameter) override;
};

// The empirical shift of the stitch's thread consumption in millimetres.
class CSwcTTShifterEmpiricalStrategyThreadConsumptionControlled : public ISwcThreadTensionShifter {
public:
    using ISwcThreadTensionShifter::ISwcThreadTensionShifter;
    void notifyNewThreadConsumption(float aConsumptionMm) override;
};

}  // namespace SWC
