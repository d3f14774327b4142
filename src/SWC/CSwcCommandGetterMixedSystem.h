// The default command getter: every stitch is one command of type 10 (sewn) or 11 (move) that carries both the needle's and the fabric's layer.
#pragma once

#include "SWC/ISwcCommandGetter.h"

#include <cstdint>

namespace SWC {

class CSwcCommandGetterMixedSystem : public ISwcCommandGetter {
public:
    using ISwcCommandGetter::ISwcCommandGetter;

    std::int32_t doTrigger(USPI::RcUspDualLayeredCommandPtr& holder) override;
    void updateScenario(USPI::RcUspDualLayeredCommandPtr& holder, std::int32_t value) override;
    // Parameter 98 asks for a break at the end and the last segment (or the
    // end of the sequence) is reached.
    bool isBreakAtEndDue() override;
    void getNextCommand(USPI::RcUspDualLayeredCommandPtr& holder) override;
    std::int32_t convertCommand(USPI::RcUspDualLayeredCommandPtr& holder) override;

    // Fetches, clamps and reports the next command and hands it to the
    // distributor; the result is the new command being sewn (empty when none came).
    USPI::RcUspDualLayeredCommandPtr processTrigger();

    // The length reported for a stitch with these feeds at this orientation (degrees).
    static double stitchLengthFor(double feedX, double feedY, double orientation);

private:
    void clampToNeedleAxis();
    void reportStitchLength(std::int32_t startSegment);
    void applyThreadTension();
    void updateScenarioForAbsCoordRegion(std::int32_t value);
    void updateScenarioForRelCoordRegion(USPI::RcUspDualLayeredCommandPtr& holder, std::int32_t value);
    // False when the pair is not asked for or incomplete.
    bool fetchPair(USPI::RcUspDualLayeredCommandPtr& absoluteLayer, USPI::RcUspDualLayeredCommandPtr& relativeLayer,
                   std::int32_t value, bool relativeRegion);
    double readOrientation();
};

}  // namespace SWC
