// The processor front: passes the facade's requests on to the processor core and answers the questions about its combination.
#pragma once

#include "USP/IUspProcessor.h"

#include <cstdint>
#include <string>

namespace USP {

class AElement;
class CProcessor;

// Most operations pass straight on to the processor core; the rest read the
// core's combination (counted for the time of the call) and the position of
// its command walk. Missing combinations, patterns, segments and parameters
// give neutral answers, never errors.
class CUsp2003Processor : public IUspProcessor {
public:
    explicit CUsp2003Processor(CProcessor& processor) : myProcessor(&processor) {}

    bool addControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    bool addStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    bool collectLinkedParameters(PARI::IParameterSet* parameters) override;
    PARI::CParameterRef getParameter(std::int32_t paramId) override;
    PARI::CParameterRef getControlInputParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                   std::int32_t action) override;
    void describePosition(std::string& text, std::int32_t pattern, std::int32_t segment, std::int32_t action) override;
    void getSmallestLimitValue(std::int32_t& first, std::int32_t& second) override;
    bool getCombinationTitle(std::string& text) override;
    void getCurrentPatternTitle(std::string& text) override;
    void getPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
    bool getCurrentRefExtY(double& value) override;
    bool getCurrentScaledExtendY(double& value) override;
    void getCurrentSegmentTitle(std::string& text) override;
    // Going down from `index` to the pattern after the nearest pattern of
    // type 35; false (and 0) when the combination starts first.
    bool findSectionStart(std::int32_t& index) override;
    // Going up from `index` to the pattern before the next pattern of type
    // 35; false (and the last pattern) when the combination ends first.
    bool findSectionEnd(std::int32_t& index) override;
    PARI::CParameterRef getControlInputParameter(std::int32_t key) override;
    bool getMaxDifferenceCoords(float& maxStepX, float& minX, float& maxX, float& unused1, float& unused2,
                                float& unused3, float& unused4, float& minOffsetX, float& maxOffsetX, float& maxStepY,
                                float& minY, float& maxY) override;
    // -1 where nothing is counted; in combination mode one action more than
    // the segment has (the combination's closing command).
    void getElementCounts(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) override;
    // The foot of the triple stitch, or the foot every pattern that names
    // one agrees on; false when they disagree.
    bool getPresserFootRecommendation(std::string& text) override;
    // The own property of the deepest element found at the numbers.
    PARI::CParameterRef getPropertyAt(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                      std::int32_t paramId) override;
    bool queryReserved(std::int32_t first, std::int32_t second) override;
    PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t paramId) override;
    PARI::CParameterRef getStateOutputParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                  std::int32_t action) override;
    bool getLastPatternIndex(std::int32_t& index) override;
    bool hasCounterOrManualMode(std::int32_t pattern) override;
    bool hasSidewayMotionRotationOrDistortion(bool currentPatternOnly) override;
    bool isTripleStitch(bool currentPatternOnly) override;
    bool isSecondActionOfLastSegment() override;
    bool findLetteringGroupStart(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
    bool isProcessed() override;
    bool hasSidewayMotionOrDistortion() override;
    bool hasRotationOrSkipStitches() override;
    void noOperation() override {}
    bool process(bool force) override;
    bool removeControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    bool removeStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    void reset() override;
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t arg) override;
    bool getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment, SWCI::CSewCombinationStitches& stitches,
                                 const PARI::CParameterRef& allowedRange, bool& ok) override;
    bool setControlLinkRange(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                             bool forced) override;
    bool setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool notifyObservers, bool notifyElements, bool forced) override;
    bool setControlLinkValue(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                             bool forced, std::int32_t layer) override;
    bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool notifyObservers, bool notifyElements, bool forced,
                               std::int32_t layer) override;
    void setGlobalSwitch(bool flag) override;
    void setMachineRanges(const double* xMin, const double* xMax, const double* ffxMin, const double* ffxMax,
                          const double* yMin, const double* yMax) override;
    void prepareLinks(bool privateProcessor) override;
    // The segment at (pattern, segment) shifts its cutting-space length;
    // nothing for a position without a segment.
    void shiftCuttingSpaceLength(std::int32_t pattern, std::int32_t segment) override;
    void requestSkipToPatternEnd() override;
    CControlLinkObservers& getControlLinkObservers() override;

private:
    // The pattern at `index`, null when there is none.
    AElement* patternAt(std::int32_t index) const;
    // The pattern of the current position, null when it stands on none.
    AElement* currentPattern() const;
    // The value of `SEW_PATTERN_TYPE` of the pattern at `index`, -1 without.
    std::int32_t patternType(std::int32_t index) const;
    bool isTripleStitchPattern(std::int32_t index) const;
    bool hasSidewaysOrRotation(AElement& pattern, std::int32_t index) const;

    CProcessor* myProcessor;
};

}  // namespace USP
