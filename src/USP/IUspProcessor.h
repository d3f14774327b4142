// The processor front's operations: what the facade asks of one processor.
#pragma once

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace PARI {
class IParameterSet;
}

namespace SWCI {
class CSewCombinationStitches;
}

namespace USPI {
class IUniversalSewingProcessorParameterObserver;
}

namespace USP {

class CControlLinkObservers;

// Positions are pattern, segment and action numbers; -1 stands for none.
// Operations that need a combination answer neutrally without one.
class IUspProcessor {
public:
    virtual ~IUspProcessor() = default;

    virtual bool addControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) = 0;
    virtual bool addStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) = 0;
    // Every parameter the combination's elements link, into `parameters`
    // (cleared first); false without a set, when not processed, or when an
    // element could not add its own.
    virtual bool collectLinkedParameters(PARI::IParameterSet* parameters) = 0;
    virtual PARI::CParameterRef getParameter(std::int32_t paramId) = 0;
    virtual PARI::CParameterRef getControlInputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                           std::int32_t segment, std::int32_t action) = 0;
    // One line naming the combination and the pattern, segment and action at
    // the numbers, as far as they exist.
    virtual void describePosition(std::string& text, std::int32_t pattern, std::int32_t segment,
                                  std::int32_t action) = 0;
    virtual void getSmallestLimitValue(std::int32_t& first, std::int32_t& second) = 0;
    virtual bool getCombinationTitle(std::string& text) = 0;
    virtual void getCurrentPatternTitle(std::string& text) = 0;
    virtual void getPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    virtual bool getCurrentRefExtY(double& value) = 0;
    virtual bool getCurrentScaledExtendY(double& value) = 0;
    virtual void getCurrentSegmentTitle(std::string& text) = 0;
    // The bounds of the section (patterns between two patterns of type 35)
    // around `index`.
    virtual bool findSectionStart(std::int32_t& index) = 0;
    virtual bool findSectionEnd(std::int32_t& index) = 0;
    virtual PARI::CParameterRef getControlInputParameter(std::int32_t key) = 0;
    // Running extremes over the patterns (or the current pattern alone
    // outside combination mode); the four `unused` outputs are not written.
    virtual bool getMaxDifferenceCoords(float& maxStepX, float& minX, float& maxX, float& unused1, float& unused2,
                                        float& unused3, float& unused4, float& minOffsetX, float& maxOffsetX,
                                        float& maxStepY, float& minY, float& maxY) = 0;
    virtual void getElementCounts(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) = 0;
    virtual bool getPresserFootRecommendation(std::string& text) = 0;
    virtual PARI::CParameterRef getPropertyAt(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                              std::int32_t paramId) = 0;
    virtual bool queryReserved(std::int32_t first, std::int32_t second) = 0;
    virtual PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t paramId) = 0;
    virtual PARI::CParameterRef getStateOutputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                          std::int32_t segment, std::int32_t action) = 0;
    virtual bool getLastPatternIndex(std::int32_t& index) = 0;
    virtual bool hasCounterOrManualMode(std::int32_t pattern) = 0;
    virtual bool hasSidewayMotionRotationOrDistortion(bool currentPatternOnly) = 0;
    virtual bool isTripleStitch(bool currentPatternOnly) = 0;
    virtual bool isSecondActionOfLastSegment() = 0;
    virtual bool findLetteringGroupStart(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    virtual bool isProcessed() = 0;
    virtual bool hasSidewayMotionOrDistortion() = 0;
    virtual bool hasRotationOrSkipStitches() = 0;
    virtual void noOperation() = 0;
    virtual bool process(bool force) = 0;
    virtual bool removeControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) = 0;
    virtual bool removeStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) = 0;
    virtual void reset() = 0;
    // Only a processed combination is rewound.
    virtual bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t arg) = 0;
    virtual bool setControlLinkRange(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                                     bool forced) = 0;
    virtual bool setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                                       std::int32_t action, bool notifyObservers, bool notifyElements, bool forced) = 0;
    virtual bool setControlLinkValue(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                                     bool forced, std::int32_t layer) = 0;
    virtual bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                                       std::int32_t action, bool notifyObservers, bool notifyElements, bool forced,
                                       std::int32_t layer) = 0;
    virtual void setGlobalSwitch(bool flag) = 0;
    virtual void setMachineRanges(const double* xMin, const double* xMax, const double* ffxMin, const double* ffxMax,
                                  const double* yMin, const double* yMax) = 0;
    virtual void prepareLinks(bool privateProcessor) = 0;
    virtual void shiftCuttingSpaceLength(std::int32_t pattern, std::int32_t segment) = 0;
    virtual void requestSkipToPatternEnd() = 0;
    // The stitches of the combination (pattern -1), a pattern or a segment
    // for the sewing screen; `ok` is only ever cleared (a needle position
    // outside the allowed ranges of `allowedRange`, or none given).
    virtual bool getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment,
                                         SWCI::CSewCombinationStitches& stitches,
                                         const PARI::CParameterRef& allowedRange, bool& ok) = 0;
    // The observer lists the facade registers with.
    virtual CControlLinkObservers& getControlLinkObservers() = 0;
};

}  // namespace USP
