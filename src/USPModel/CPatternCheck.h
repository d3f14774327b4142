// The plausibility rules of a pattern: the properties that must come together, with their warnings and repairs.
#pragma once

#include <cstdint>
#include <string>

namespace USP {

class AElement;
class CPattern;

// One run of the rules over a pattern. Only a missing segment and a missing
// orientation angle make the answer false; the other rules warn, and some
// add or remove properties of the pattern, its segments and actions.
class CPatternCheck {
public:
    explicit CPatternCheck(CPattern& pattern);

    // `inRange` is the answer of the base's value-range check.
    bool run(bool inRange);

private:
    void checkLms();
    void checkStitchCounter();
    void checkMmCounter();
    void checkManual();
    void checkTapering();
    void addTaperingSegmentProperties();
    void checkSidewayMotion();
    void checkCuttingSpace();
    void normalisePresserFootLists();

    void warn(std::int32_t code, std::int32_t id, const std::string& text);
    // The warnings of a property that needs `needed` in the combination or the pattern.
    std::string needsInCombination(std::int32_t needed) const;
    std::string needsInPattern(std::int32_t needed) const;
    bool hasLengthControlMode() const;
    bool anySegmentHas(std::int32_t id) const;

    CPattern& m_pattern;
    std::string m_description;
};

}  // namespace USP
