// One stitch pattern of a combination: its segments laid out along X, its geometry, checks, scale limits and scale links.
#pragma once

#include "USPModel/AAdvancedElement.h"
#include "PARI/CParameter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace USP {

// Made by the element factory as "Pattern" (title "(pattern)"). Its blocks
// come from the paged pool of its size. Its link cycle (`linkAll`) checks
// and measures the pattern, then runs its link steps in a fixed order: each
// links the properties of one feature as control inputs (primary links) or
// state outputs (secondary links), creating the missing parameters the
// feature needs; `unlinkAll` runs every unlink step whatever the others
// answer. While linked it follows the links it observes
// (`onControlLinkChanged`): repeat count, counter sequences, length-control
// mode, sewable range and tapering.
class CPattern : public AAdvancedElement {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    explicit CPattern(IElementFactory& factory);
    ~CPattern() override;

    // Reads the object, then counts and binds the segments read, lays them
    // out and completes the type properties.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return "Pattern"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    std::int32_t getVersion() const override { return m_version; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    void setVersion(std::int32_t version) override { m_version = version; }
    std::int32_t getLevel() const override { return kLevelPattern; }

    // Geometry.
    using AElement::computeExtents;
    bool computeExtents() override;
    CElementExtent getExtent() override { return getBoundingBox(); }
    void findCoordinateExtremaX(double& nearNegative, double& nearPositive, double& farNegative, double& farPositive,
                                std::int32_t first, std::int32_t selector) override;
    void findCoordinateExtremaY(double& nearNegative, double& nearPositive, double& farNegative, double& farPositive,
                                std::int32_t first, std::int32_t selector) override;
    double placeChildren(double x, bool notLast, bool third) override;
    double getAscender() override;
    double getDescender() override;
    void getXBounds(double& first, double& second, double& third, double& fourth) override;
    bool getXSpan(double& lower, double& upper) override;
    using AElement::getFirstAbsoluteX;
    using AElement::getLastAbsoluteX;
    double getFirstAbsoluteX() override { return m_firstAbsoluteX; }
    double getLastAbsoluteX() override { return m_lastAbsoluteX; }
    void setFirstAbsoluteX(double x) override { m_firstAbsoluteX = static_cast<float>(x); }
    void setLastAbsoluteX(double x) override { m_lastAbsoluteX = static_cast<float>(x); }
    // -1 at the lower edge of the free room of a machine range `width` wide,
    // +1 at its upper edge, 0 centred or without room.
    static double relativePosition(double width, double upper, double lower);
    double getRelativePositionInMachineRange();
    void getPeakMagnitudes(float& first, float& third) const;
    double getStoredValue() const { return m_storedValue; }
    void setStoredValue(double value) { m_storedValue = value; }
    double getScaleRatioX() const { return m_scaleRatioX; }
    double getScaleRatioY() const { return m_scaleRatioY; }
    bool isCombinationType() const { return m_combinationType; }
    double getCommandOffset() const { return m_commandOffset; }
    void setCommandOffset(double offset) { m_commandOffset = offset; }

    // Queries.
    std::int32_t getRepeatCountSnapshot() override;
    bool isMirroredVertically() override { return isMirroredVertically(true); }
    bool isMirroredVertically(bool inherit);
    bool computeHasSidewayMotion() override;
    bool hasSidewayMotion() override;
    bool hasElongationStyle1() override;
    bool hasUserSettings() override;
    // Whether a segment's X geometry is given by references (the first
    // segment that answers true ends the search).
    bool hasGeometricReferenceX() const;
    // `SEW_PATTERN_TYPE` is set and 44.
    bool isPatternType44() const;
    // Whether the adjustment check asked for scale and offset links of the
    // pattern's own (a combination-mode pattern of type 31 or 37).
    std::int32_t countCounterSegments() const;
    void resetSecuringStitches() override;

    // The check and the link cycle.
    bool checkValueRanges() override;
    bool isValid() override;
    using AElement::unlinkAll;
    bool linkAll() override;
    bool unlinkAll() override;
    // A copy of the properties, title, direction and segments; nothing the
    // processing made (links, scalers, extents) is copied.
    CElementRef makeDeepCopy() override;
    void onControlLinkChanged(std::uint16_t parameterId) override;
    // Before the layer is committed: with `toDefault` the pattern number
    // goes and a thread tension that the strategy moved is kept as backup.
    void commitTemporaryValues(bool toDefault) override;

    // Geometry the pattern changes itself.
    // Mirroring in X: the segments' and the pattern's X offsets negated.
    void invertOffsetX();
    // Turns the pattern round (sewing direction and segment order), or
    // back again from the segments' working copies when it is reversed.
    void reverseStitchOrder();
    // The segment order reversed, and the segments' references re-resolved.
    void reverse();
    bool isReversed() const { return m_isReversed; }
    bool isSegmentOrderReversed() const { return m_isSegmentOrderReversed; }
    // The pattern's own vertical mirror as applied to its stitches (not the
    // combination's): toggling negates the X and FFX steps and the needle
    // positions of every action; the segments' source actions stay as read.
    bool isVerticalMirrorApplied() const { return m_verticalMirrorApplied; }
    void toggleVerticalMirror();
    // A one-byte mark an edit run may leave on the pattern (0 when made):
    // the elongation run skips a marked pattern unless it is forced.
    std::uint8_t getElementFlag() const { return m_elementFlag; }
    void setElementFlag(std::uint8_t flag) { m_elementFlag = flag; }
    // Shifts the stitches into the machine's X range (`SEW_MACHINE_RANGE_X`,
    // else -4.5 to 4.5) when the pattern fits; the first step takes the
    // shift and the last gives it back, so what follows keeps its place.
    void fitIntoMachineRangeX();
    // The scale and offset properties onto the adjustment links 215, 216
    // and 214 (every layer), and their current values back into TEMP.
    bool applyScaleLinks();
    bool applyOffsetLink();
    bool refreshScaleLinks();
    bool refreshOffsetLink();
    // Changes of the adjustment links written into the properties.
    void onOffsetLinkChanged();
    void onScaleLinkChanged(std::int32_t linkId);
    void buildRepeatCondition();
    void onRepeatConditionChanged() override;

    // The link steps of `linkAll` that belong to the pattern; each answers
    // true unless said otherwise.
    bool linkStateProperties();
    bool linkSecuringStitches();
    bool linkLengthMeasurement();
    bool linkCounters();
    bool linkManualMode();
    // False when a scale or range check of a pattern laid out in
    // combination mode (or by references) fails.
    bool linkGeometry();
    bool linkRepeatControl();
    bool linkSkipStitches();
    bool linkMaxSpeed() override;
    bool linkAccessoryRecommendations();
    bool linkTapering();
    bool linkTripleStitch();
    bool unlinkStateProperties();
    bool unlinkSecuringStitches();
    bool unlinkGeometry();
    bool unlinkCounters();
    bool unlinkLengthMeasurement();
    bool unlinkRepeatControl();
    bool unlinkAccessoryRecommendations();
    bool unlinkManualMode();
    bool unlinkTapering();
    bool unlinkTripleStitch();

    // After the tree's processing: the function-chain link, the tapering
    // links applied, and the length-control state brought up to date.
    bool postProcess() override;
    // Before sewing starts again: conditions and counters rewound, the
    // function chain switched off.
    bool prepareRestart();
    bool rewindCounters() override;
    bool rewindRepeatConditions();
    using AAdvancedElement::rewindElement;
    // Without `keep`: conditions and counters rewound and the counter
    // sequences back at their upper limit.
    bool rewindElement(bool keep);
    // Publishes whether the recording of the pattern is finished, from the
    // length-control mode found upwards (mode 4 leaves it alone).
    void updateOnSegmentChange();
    // Spreads the tapering length over intro, main and finish segment.
    void distributeTaperingLength();
    void updateTaperingLength() { distributeTaperingLength(); }
    // A pattern has no tapering of its own to update.
    void updateTapering() {}
    // Brings the tapering length up to date from the three segments.
    void updateTaperingFromSegments(bool flag);
    // `length` becomes a whole number of `step`s (rounded up when `roundUp`
    // or when the rest is at least half a step), `remainder` what is left
    // over; true when it was rounded up. A step not above 0 changes nothing.
    static bool splitLength(double& length, double step, double& remainder, bool roundUp);

    // Properties and scale links made while the tree is linked.
    void completeTypeProperties() override;
    bool completeProcessingProperties();
    bool linkScaleControls();
    bool linkScaleOperands();
    bool restrictScale();
    bool restrictScaleXToMachineRange();
    bool restrictScaleYInCombination();
    bool buildScalerX();
    bool buildScalerY();
    bool buildTranslatorX();

private:
    void onRepeatCountChanged();
    void onCounterSequencesChanged();
    void applyTaperingCenterLine();
    void applyTaperingAngle();
    // A control link (primary) or state link (secondary) on the own property
    // of the id, when there is one.
    void linkOwn(std::int32_t id, bool secondary, bool followed = false);
    // Observes a link found upwards; remembered so that the pattern stops
    // observing it when it unlinks or goes.
    void observeInherited(const COperandRef& link);
    void stopObservingInherited(std::int32_t id, bool secondary);
    // The overall length or width link: the own property, or one made from
    // the measured `size` times the scale of the pattern or its first segment.
    void linkOverallSize(std::int32_t id, double size, std::int32_t patternScaleId, std::int32_t segmentScaleId);
    void notifyStateOutput(PARI::CParameter& parameter);
    void notifyControlLinkValue(PARI::CParameter& parameter);
    // The intro's (0) or finish's (2) length, a whole number of its scaled
    // extents; 0 without a length.
    double taperingPartLength(std::int32_t index);
    // Adds the property unless it is own; answers whether it added it.
    bool addMissing(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min, PARI::CVariant* max);
    void publishScaleLimits(std::int32_t id, double lower, double upper, std::int32_t line);
    // The parameter behind the secondary link of `id`, else the own one.
    PARI::CParameterRef findScaleParameter(std::int32_t id) const;
    void linkSecondaryOrEmpty(std::int32_t id);
    COperandRef makeMirrorFactor(const COperandRef& link) const;

    float m_firstAbsoluteX{0.0F};
    bool m_combinationType{false};
    float m_lastAbsoluteX{0.0F};
    std::uint16_t m_objectId{0};
    double m_scaleRatioX{1.0};
    double m_scaleRatioY{1.0};
    std::int32_t m_version{2};
    double m_storedValue{0.0};
    double m_secondValue{0.0};
    bool m_isReversed{false};
    bool m_isSegmentOrderReversed{false};
    bool m_verticalMirrorApplied{false};
    std::uint8_t m_elementFlag{0};
    PARI::CParameterRef m_cachedParameter;
    double m_commandOffset{0.0};
    // The repeat count as last seen, to move the remainder with its changes.
    PARI::CParameterRef m_savedRepeatCount;
    // Links of ancestors that the pattern observes.
    std::vector<COperandRef> m_observedInherited;
};

}  // namespace USP
