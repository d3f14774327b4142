/*
 * Estimates how long a design takes to stitch and answers how many minutes are left at the set
 * speed. One walk over the stitches gathers milliseconds until an end record closes the layer; the
 * rounded seconds are stored in the layer, and a backward pass then gives each layer the time from
 * itself to the end of the design. Draft mode rescales those stored seconds and repeats the
 * backward pass. The remaining-time methods read the stored values, so they need an estimate to
 * have run on the same layers first.
 */
#include "EMMCmd/CDesignTimes.h"

#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CEbyDesign.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace EMMCmd {

namespace {

using CStitches = EBYI::CEBYStitches;

constexpr std::int32_t kStandardMode = 0;
constexpr std::int32_t kStandardMode23 = 23;
// Milliseconds a trim of the painting tool takes.
constexpr double kPaintingTrimMs = 500.0;
// A painted stitch: 3.6 ms per tenth of a millimetre plus 25 ms.
constexpr double kPaintingMsPerDistance = 3.6;
constexpr double kPaintingStitchMs = 25.0;

// Answers nullptr for kinds without a text, an ordinary stitch among them, so that the caller
// traces just the special records.
const char* describeKind(std::uint8_t kind)
{
    switch (kind) {
    case CStitches::kJump:
        return " is a jump stitch";
    case CStitches::kEndOfLayer:
        return " is an end-of-layer stitch";
    case CStitches::kEndOfDesign:
        return " is an end-of-design stitch";
    case CStitches::kTrim:
        return " is a trim stitch";
    case CStitches::kAutoTrim:
        return " is an auto-trim stitch";
    case CStitches::kSequin:
        return " is a sequin stitch";
    case CStitches::kLooping:
        return " is a looping stitch";
    case CStitches::kTacking:
        return " is a tacking stitch";
    case CStitches::kLongStitch:
        return " is a long stitch";
    default:
        return nullptr;
    }
}

// A whole number of seconds, rounded, kept within 32 bits.
std::int32_t roundSeconds(double seconds)
{
    // Adding 0.5 before truncating rounds halves up for positive values: 66.4 gives 66 and 66.5
    // gives 67. The clamp has to come before the cast, because converting a double outside the
    // 32-bit range is undefined.
    const double rounded = std::trunc(seconds + 0.5);
    return static_cast<std::int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

bool isTrim(std::uint8_t kind)
{
    return kind == CStitches::kTrim || kind == CStitches::kAutoTrim;
}

}  // namespace

void CDesignTimes::estimateLayerTimes(CStitches& stitches)
{
    // Asked once before the loop, so that a long design builds no trace strings while the level is
    // off.
    const bool traceKinds = TCSI::isTraceLevelEnabled(TCSI::Channel::EMMCmd, TCSI::kInfo);
    // Milliseconds by distance, shared by the layers that do not paint. The first stitch of a
    // distance adds the exact time; later ones add the whole milliseconds kept here, so 85.7 is
    // followed by 85.
    std::map<std::uint16_t, std::uint16_t> stitchTimes;
    double totalMs = 0.0;
    std::int32_t previousX = 0;
    std::int32_t previousY = 0;
    const std::size_t layerCount = stitches.getLayerCount();
    for (std::size_t r = 0; r < stitches.getStitchCount(); ++r) {
        const CStitches::CStitch& stitch = stitches.getStitch(r);
        const std::uint8_t kind = stitch.getKind();
        const std::size_t layerIndex = stitches.getLayerIndexOfStitch(r);
        // A record of a layer the design does not describe (a bad file) counts as standard.
        CStitches::CLayer* layer = layerIndex < layerCount ? &stitches.getLayer(layerIndex) : nullptr;
        const std::int32_t mode = layer != nullptr ? layer->getMode() : kStandardMode;
        if (traceKinds) {
            if (const char* text = describeKind(kind)) {
                TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kInfo, TCSI::kDefault, "stitch " + std::to_string(r) + text);
            }
        }
        // An end record closes the layer and adds no movement of its own. It leaves the previous
        // position alone, so the next layer's first stitch is measured from the last real stitch.
        if (kind == CStitches::kEndOfLayer || kind == CStitches::kEndOfDesign) {
            double seconds = totalMs / 1000.0;
            if (mode == kStandardMode || mode == kStandardMode23) {
                seconds += m_design.getColourChangeTime();
            }
            // The factor is applied to the finished sum of the layer: 120 s with a factor of 1.5
            // are stored as 180 s. A painting layer keeps its plain sum.
            if (mode != kPaintingMode) {
                seconds *= m_design.getStitchingTimeFactor();
            }
            // Without a layer there is nowhere to store the result, yet the sum is still reset
            // below so that it does not run into the next layer.
            if (layer != nullptr) {
                layer->setLayerTime(roundSeconds(seconds));
            }
            totalMs = 0.0;
            continue;
        }
        const std::int32_t dx = std::abs(stitch.getX() - previousX);
        const std::int32_t dy = std::abs(stitch.getY() - previousY);
        previousX = stitch.getX();
        previousY = stitch.getY();
        // The longer axis decides, not the diagonal: a move of 30 by 40 counts as 40. The first
        // stitch of the design is measured from the origin.
        const auto distance = static_cast<std::uint16_t>(std::max(dx, dy));
        // Painting bypasses the cache. A trim costs a flat 500 ms whatever its distance, a jump
        // asks the generation, and a painted stitch over 20 units takes 20 * 3.6 + 25 = 97 ms.
        if (mode == kPaintingMode) {
            if (isTrim(kind)) {
                totalMs += kPaintingTrimMs;
            } else if (kind == CStitches::kJump) {
                totalMs += m_design.getStitchTime(dx, dy);
            } else {
                totalMs += distance * kPaintingMsPerDistance + kPaintingStitchMs;
            }
            continue;
        }
        if (mode == kStandardMode && isTrim(kind)) {
            totalMs += m_design.getColourChangeTime();
        }
        const auto cached = stitchTimes.find(distance);
        if (cached != stitchTimes.end()) {
            totalMs += cached->second;
        } else {
            const double stitchMs = m_design.getStitchTime(dx, dy);
            totalMs += stitchMs;
            stitchTimes.emplace(distance, static_cast<std::uint16_t>(std::clamp(stitchMs, 0.0, 65535.0)));
        }
    }
    // Has to follow the loop, since a layer's design time needs the times of the layers behind it.
    sumDesignTimes(stitches);
}

// Works in place on the stored seconds and keeps no record of the current state, so two calls with
// the same `enabled` scale twice. With a ratio of 1.5, switching on turns 100 s into 67 s.
void CDesignTimes::applyDraftMode(CStitches& stitches, bool enabled)
{
    const double ratio = m_design.getDraftTimeRatio();
    for (std::size_t i = 0; i < stitches.getLayerCount(); ++i) {
        CStitches::CLayer& layer = stitches.getLayer(i);
        if (layer.getMode() == kPaintingMode) {
            continue;
        }
        const double time = layer.getLayerTime();
        layer.setLayerTime(roundSeconds(enabled ? time / ratio : time * ratio));
    }
    sumDesignTimes(stitches);
}

void CDesignTimes::sumDesignTimes(CStitches& stitches)
{
    std::int64_t sum = 0;
    // Runs from the last layer to the first, and not at all without layers. Layer times of 60, 30
    // and 10 become design times of 100, 40 and 10. The sum itself stays in 64 bits; just the
    // stored value is clamped.
    for (std::size_t i = stitches.getLayerCount(); i-- > 0;) {
        CStitches::CLayer& layer = stitches.getLayer(i);
        sum += layer.getLayerTime();
        layer.setDesignTime(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
    }
}

double CDesignTimes::getTimeAtSetSpeed(double seconds)
{
    const double limit = CDesignParameters::getSpeedLimit();
    const double highest = CDesignParameters::getSpeedLimitMax();
    const double lowest = CDesignParameters::getSpeedLimitMin();
    const double slider = CDesignParameters::getSliderPos();
    const double sliderMax = CDesignParameters::getSliderPosMax();
    double result = seconds;
    // The same stitches take longer at a lower limit: with a highest speed of 1000 and a limit of
    // 800, 80 s become 100 s. A limit of 0 is left out to avoid the division.
    if (highest > limit && limit > 0.0) {
        result = highest / limit * seconds;
    }
    // Below its maximum the slider picks a speed between the lowest and the limit, as a
    // percentage. With 200, 800 and a slider of 50 that is 500, so 80 s become 160 s. It replaces
    // the result above rather than adding to it.
    if (sliderMax > slider) {
        const double speed = (limit - lowest) * slider / 100.0 + lowest;
        // A slider at 0 with a lower limit of 0 would stand for no speed at all.
        if (speed > 0.0) {
            result = highest / speed * seconds;
        }
    }
    return result;
}

double CDesignTimes::scaled(const CStitches::CLayer& layer, std::int32_t seconds)
{
    return layer.getMode() == kPaintingMode ? seconds : seconds * m_design.getTimeScale();
}

std::int32_t CDesignTimes::getRemainingLayerTime(const CStitches::CLayer& layer, std::int32_t current)
{
    // Compared as unsigned, so a negative current index becomes very large and answers 0, like an
    // index behind the layer.
    const auto last = static_cast<std::uint32_t>(layer.getStitchIdxLast());
    if (last < static_cast<std::uint32_t>(current)) {
        return 0;
    }
    const double first = layer.getStitchIdxFirst();
    const double count = static_cast<double>(layer.getStitchIdxLast()) - first + 1.0;
    // The share of the layer already stitched, the current stitch included. In a layer from 100 to
    // 199 with the current index at 149 it is 50 of 100, or 0.5; a layer of 600 s at full speed
    // then has 5 minutes left.
    const double done = count != 0.0 ? (current - first + 1.0) * (100.0 / count) / 100.0 : 0.0;
    const double seconds = scaled(layer, layer.getLayerTime());
    return roundSeconds(getTimeAtSetSpeed(seconds) * (1.0 - done) / 60.0);
}

std::int32_t CDesignTimes::getRemainingDesignTime(const CStitches::CLayer& layer, std::int32_t current)
{
    const auto last = static_cast<std::uint32_t>(layer.getStitchIdxLast());
    if (last < static_cast<std::uint32_t>(current)) {
        return 0;
    }
    const double design = scaled(layer, layer.getDesignTime());
    const double own = scaled(layer, layer.getLayerTime());
    // The design time counts the current layer in full, so its own time is taken out and its
    // remaining part put in: 20 minutes from here on, 10 for this layer and 5 of them left give 20
    // + 5 - 10 = 15. Each term is rounded to minutes before the sum.
    return roundSeconds(getTimeAtSetSpeed(design) / 60.0) + getRemainingLayerTime(layer, current) -
           roundSeconds(getTimeAtSetSpeed(own) / 60.0);
}

}  // namespace EMMCmd
