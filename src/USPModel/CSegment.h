// A run of stitch actions of a pattern, sewn as one unit: its storage, copy, references, extents and run-time links.
#pragma once

#include "USPModel/AAdvancedElement.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CElementVector.h"
#include "USPModel/COperandMap.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace USP {

// Made by the element factory as "Segment". Stored as "Title", the
// reference operands "RefOffX", "RefExtX", "RefExtY", the reference
// properties "RefProperty", "Property" and its actions ("Child"). Reading
// fills the actions; writing stores the working copies of the actions
// (`makeActionCopies`, `applyOffsetX`), or the actions while no copies are
// built.
//
// While its tree is processed the segment checks itself (at least two
// actions, its satin characteristic, its scale limits on this machine),
// measures itself (extents and coordinate extrema, `CSegmentExtents`), and
// connects to the machine: every property that may change while it is sewn
// becomes a control link, every value it reports back a state link; from
// them it builds its scalers, its translator and its repeat condition
// (`CSegmentRepeatControl`). `linkAll` runs these steps in one fixed order
// and stops at the first that fails; `unlinkAll` runs every release step
// whatever the others answer. Links of ancestors it observes are
// remembered, so that the segment stops observing them when it goes.
class CSegment : public AAdvancedElement {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    explicit CSegment(IElementFactory& factory);
    ~CSegment() override;
    CSegment(const CSegment&) = delete;
    CSegment& operator=(const CSegment&) = delete;

    // Reads the object; a stored segment holds actions only.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    const char* getClassName() const override { return "Segment"; }
    void describe(SERI::ISerContext& context) override;
    std::int32_t getLevel() const override { return kLevelSegment; }

    bool isMirroredVertically() override;
    bool hasSidewayMotion() override;
    bool hasUserSettings() override;
    CElementRef makeDeepCopy() override;
    // The processed check: pushes the scales and the offset to the machine's
    // links; error 34 while the segment is not processed.
    bool isValid() override;
    // The own-property check: at least two actions (error 9), the
    // directional thread tension's orientation angle, the satin characteristic.
    bool checkValueRanges() override;
    using AElement::unlinkAll;
    bool linkAll() override;
    bool unlinkAll() override;
    // After the pattern processed its segments: the reference properties,
    // then outside combination mode the X scaler and the sewable range.
    bool postProcess() override;
    // A control link already stored under the id is kept.
    void addLink(std::int32_t id, COperandRef operand) override;
    using AElement::getRepeatCountSnapshot;
    using AElement::needsFillGapY;

    // Changes of the links the segment observes while it is processed: the
    // segment brings its properties and published states up to date and
    // reports what it wrote through the parameter notifier. Ids it does not
    // follow are ignored.
    void onControlLinkChanged(std::uint16_t parameterId) override;
    // The counters after a segment change request (`SEW_SEGMENT_CHANGE`).
    void updateOnSegmentChange();
    // Tapering: the segment's length follows from its width, the tapering
    // angle and the centre-line position (segment links, else the pattern's).
    void updateTaperingAngle(float angle) override;
    void updateTaperingCenterLine(float position) override;
    void updateTaperingLength();
    // Every segment of the pattern, then the pattern itself.
    void updatePatternTapering();
    void onRepeatConditionChanged() override;
    using AAdvancedElement::rewindElement;
    // The stitch counter back at its start; always true.
    bool rewindElement(bool keep);
    void onLengthControlModeChanged();
    void onAccumulatedLengthChanged();
    void onSegmentChangeRequested();
    // Keeps the published remainder consistent with a new repeat count.
    void onRepeatCountChanged();
    void onLmsLengthChanged();
    void onOffsetXChanged();
    void onScaleXChanged();
    void onScaleYChanged();
    // The counted stitches become the programmed amount; the count moves on.
    void stepStitchCounter();
    void rewindStitchCounter();
    bool isUpdatePending() const { return m_updatePending; }

    // Restart and direction.
    // Publishes that the recording of the pattern is finished.
    void notifyRecordingFinished() override;
    // Consumes a pending update, then switches a function chain off.
    bool prepareRestart();
    bool rewindCounters() override;
    // The measured length's TEMP layer cleared.
    bool rewindRepeatConditions();
    // With `inherit`: the pattern's vertical mirror; otherwise false.
    bool getVerticalMirror(bool inherit);
    // Negates the X offset property and the `SEW_OFFSET_X` link (mirroring in X).
    void invertOffsetX();
    // Whether `element`, a child of this segment's pattern, is the segment
    // the processor sews now.
    bool isCurrentSegment(const AElement* element);
    // Turns the sewing direction of the segment round: the X steps then sum
    // to the negated X movement. `x` is the first step (negated without
    // `flag`); the other arguments belong to the pattern's call and are not
    // used here. Nothing with fewer than two actions or without a pattern.
    void reverseStitchOrder(double x, double offsetX, double y, bool flag, bool reversed);

    // Extents and coordinate extrema. The extents are computed only while
    // they are undefined (a new segment, or after `invalidateMaxSteps`); the
    // running X passed in is advanced by the segment's steps, the last one
    // including the X of the action that follows the segment.
    using AElement::computeExtents;
    bool computeExtents(float& runningX) override;
    CElementExtent getExtent() override { return getBoundingBox(); }
    // The cached extrema of the segment while they are valid; otherwise those
    // of every sibling segment are computed afresh and combined over the
    // segment's scale group (every segment for a negative `group`).
    void findCoordinateExtremaX(double& nearNegative, double& nearPositive, double& farNegative, double& farPositive,
                                std::int32_t first, std::int32_t group) override;
    void findCoordinateExtremaY(double& nearNegative, double& nearPositive, double& farNegative, double& farPositive,
                                std::int32_t first, std::int32_t group) override;
    // Whether the extrema cache holds this pass's values, also for a segment
    // whose steps lie on one side only (its cached values never look valid).
    bool isExtremaCached(bool alongX) const { return alongX ? m_extremaCachedX : m_extremaCachedY; }
    void setExtremaCached(bool alongX, bool cached) { (alongX ? m_extremaCachedX : m_extremaCachedY) = cached; }
    // Before every processing pass of the pattern: the extrema are measured again.
    bool preProcess() override;
    // |X scale × width of the bounding box|; 0 when the scale yields nothing,
    // false without a scaler.
    bool getCurrentWidth(double& width) override;
    // Left, right, smallest and largest running X: the segment's own with a
    // geometric X reference, else its pattern's (its own without a pattern).
    void getXBounds(double& left, double& right, double& minX, double& maxX) override;
    bool getHeight(double& height) override;
    // The X extent operand's value; false (and `width` unchanged) without one.
    bool getWidth(double& width) override;
    // The Y movement (less the auxiliary value) times the Y scaler of the
    // segment or else its pattern; unscaled and false when no scaler yields.
    bool getScaledExtendY(double& extent) override;
    bool getScaledExtendY(double& extent, double step) override;
    // Adds the Y step of every action.
    void sumActionY(double& sum) const;

    // References: binding, dependency and re-resolution after edits.
    void initializeElement() override;
    bool findReferenceDependency(const CElementPointer& pointer, bool flag) override;
    bool updateReverseReferences(const CElementPointer& pointer, bool first, bool second) override;
    bool resolveReverseReferences() override;
    // Processing and release steps of the extent operands and the reference properties.
    bool processExtentOperands();
    bool processReferenceProperties();
    bool releaseExtentOperands();
    bool releaseReferenceProperties();
    COperandRef getExtentX() const { return m_extentX; }
    COperandRef getExtentY() const { return m_extentY; }
    COperandRef getScaledLengthY() const { return m_scaledLengthY; }

    // Run-time links and scalers, made while the segment is processed.
    void createCounterControlLinks();
    void createCounterStateLinks();
    void createDefaultScaleProperties();
    void createGeometryControlLinks();
    void createGeometryStateLinks();
    void createLengthMeasurementLinks();
    void createScalerX();
    void createScalerY();
    void createTranslatorX();
    bool hasFullReferenceX() const { return m_refOffX && m_refExtX; }
    // Counts one counter programming sequence down; true when it was the last.
    bool decrementProgrammingSequences();
    void checkProgrammingSequences();
    // The control or state link of the id of the element that the reference
    // property of the id refers to; error 32 when that element is missing.
    COperandRef getRefControlLink(std::int32_t id);
    COperandRef getRefStateLink(std::int32_t id);

    // Checks and scale limits (`CSegmentChecks`).
    bool checkSatinCharacteristic();
    static bool getDirectionAngle(double x, double y, double& angle);
    bool checkScaleLimitsX();
    bool checkScaleLimitsY();
    bool checkScaleTargets();
    void setScaleReferenceX(double reference) { m_scaleReferenceX = reference; }
    void setScaleReferenceY(double reference) { m_scaleReferenceY = reference; }

    // Repeat control (`CSegmentRepeatControl`): the condition replaces the
    // former one only when a rule holds.
    void createRepeatCondition();
    std::uint32_t getRepeatCountSnapshot(double& ratio);
    std::int32_t getRepeatCountSnapshot() override;
    std::uint32_t getLmsRepeatCountSnapshot(double& ratio);
    void setScaledLengthY(COperandRef operand) { m_scaledLengthY = std::move(operand); }
    // 1 while the length is measured live (not in snapshot mode, length-control mode 5).
    COperandRef getLmsLengthLink() const { return m_lmsLengthLink; }
    PARI::CParameterRef getRepeatCountCopy() const { return m_repeatCountCopy; }

    // Processing steps, in the order `linkAll` runs them, and their releases.
    bool linkGeometry();
    bool linkLengthMeasurement();
    bool linkCounters();
    bool linkScalerY();
    bool linkTapering();
    bool linkRepeatControl();
    bool linkSelectiveBalance();
    bool linkTripleStitch();
    bool unlinkGeometry();
    bool unlinkRepeatControl();
    bool unlinkCounters();
    bool unlinkLengthMeasurement();
    bool unlinkSelectiveBalance();
    bool unlinkTapering();
    bool unlinkTripleStitch();
    // The segment's scale and offset properties onto the machine's links:
    // every layer, or the current value into TEMP.
    void copyScalesToLinks();
    void copyOffsetToLink();
    bool pushScalesToLinks();
    bool pushOffsetToLink();

    // Questions of the processor while it sews. `gap` is the Y step about to
    // be made; a true answer means it was replaced by the step that fills
    // the remaining length.
    bool needsFillGapY(double& gap, bool flag);
    bool needsFillGapYForLms(double& gap, bool flag);
    bool needsFillGapYForLmsReference(double& gap, bool flag, double target, double measured);
    bool needsFillGapYForMmCounter(double& gap, bool flag);
    // The cutting-space length of a measured buttonhole, written to its
    // parameter and reported; 0 when it cannot be determined.
    float safeMeasuredLength();
    // Moves the cutting-space length by 0.3 towards the middle after a
    // measured buttonhole side; false without a measured length.
    bool shiftCuttingSpaceLength();
    float getMmCounterAmountTemp();

    // Reference geometry and reference properties.
    COperandRef getRefExtX() override { return m_refExtX; }
    COperandRef getRefExtY() override { return m_refExtY; }
    COperandRef getRefOffX() override { return m_refOffX; }
    // A null operand clears the reference.
    bool hasGeometricReferenceX() const { return m_refOffX || m_refExtX; }
    void setRefExtX(COperandRef operand) override { m_refExtX = std::move(operand); }
    void setRefExtY(COperandRef operand) override { m_refExtY = std::move(operand); }
    void setRefOffX(COperandRef operand) override { m_refOffX = std::move(operand); }
    // Null without a map or without an entry of the id.
    COperandRef getRefProperty(std::int32_t id) override;
    std::int32_t getRefPropertyCount() override;
    COperandMap* getRefPropertyMap() override { return m_refPropertyMap; }
    // Only a property operation that has a parameter is taken; the map is
    // made by the first one.
    bool setRefProperty(std::int32_t id, COperandRef operand) override;
    // The segment's map takes the entries of `map` (sharing the operands) and
    // is answered; a null or empty map changes nothing and answers null.
    COperandMap* setRefPropertyMap(COperandMap* map) override;
    // The map goes with its last entry.
    bool removeRefProperty(std::int32_t id) override;
    using AElement::hasRefProperty;
    bool hasRefProperty(std::int32_t id) { return static_cast<bool>(getRefProperty(id)); }
    bool hasRefProperty(const PARI::CParameter& parameter) override { return hasRefProperty(parameter.getId()); }
    bool hasPropertyOrRefProperty(std::int32_t id) { return hasOwnParameter(id) || hasRefProperty(id); }
    using AElement::acquireRefProperties;
    // Empties `keys`, then adds the ids of the reference properties.
    void acquireRefProperties(PARI::CParamIdKeySet& keys);
    // A counted clone of the own property of the id; null without one.
    PARI::CParameterRef getPropertyClone(std::int32_t id) const;
    // The own property of the id, else the parameter behind its reference
    // property; null when neither exists.
    PARI::CParameterRef getPropertyOrReference(std::int32_t id);

    // Absolute positions of the actions (their npx and Y).
    double getFirstAbsoluteX() override;
    double getLastAbsoluteX() override;
    using AElement::getFirstAbsoluteX;
    using AElement::getLastAbsoluteX;
    double getFirstAbsoluteY();
    double getLastAbsoluteY();

    // The working copies of the actions: what `write` stores.
    void makeActionCopies();
    // Adds `offsetX` to the first action's X step and rebuilds the working
    // copies. With `close` the last step brings the running X back to the
    // start; the answer is then the X sum before that step, else 0.
    double applyOffsetX(double offsetX, bool close);
    // The element operation of the pattern's layout: `applyOffsetX`.
    double placeChildren(double offsetX, bool close, bool /*third*/) override { return applyOffsetX(offsetX, close); }
    AElement* getWorkingAction(std::int32_t index) const { return m_workingActions.at(index); }
    std::int32_t getWorkingActionCount() const { return m_workingActions.size(); }

    float getResizeX() const { return m_resizeX; }
    float getResizeY() const { return m_resizeY; }
    void setResizeX(float factor) { m_resizeX = factor; }
    void setResizeY(float factor) { m_resizeY = factor; }
    std::int32_t getIntegerElongation() const { return m_integerElongation; }
    void setIntegerElongation(std::int32_t elongation) { m_integerElongation = elongation; }
    double getScaleReferenceX() const { return m_scaleReferenceX; }
    double getScaleReferenceY() const { return m_scaleReferenceY; }

private:
    // Every action from the second on gets the running sum of the X steps
    // as its absolute X.
    void fixUpAbsoluteX();
    void adoptStagedReferences();
    COperandMap& ensureRefPropertyMap();
    // The segment's position; rooted at the combination with `rooted`.
    CElementPointer makeOwnPointer(bool rooted);
    // The link of the id of the element the reference property refers to.
    COperandRef findRefLink(std::int32_t id, bool state);
    // Observes a link that may belong to an ancestor; remembered until the segment goes.
    void observeInherited(const COperandRef& link);
    // A control link on a new parameter (id, value, min, max) under its id.
    void linkNewParameter(std::int32_t id, float value, float min, float max, bool secondary, bool followed);
    // Adds a missing default property with warning 4.
    void addDefaultProperty(std::int32_t id, float value, float min, float max);
    // Stops observing the link of the id found upwards.
    void stopObservingInherited(std::int32_t id);
    // The remainder parameter of the repeat count, linked as state link 27,
    // and the copy of the count.
    void linkRepeatRemainder(const PARI::CParameterRef& count);
    // Warning 5 where a selective balance has nothing to balance.
    void checkSelectiveBalance(std::int32_t selectiveId, std::int32_t balanceId, std::int32_t actionId,
                               const char* balanceName);
    // Whether the processor sews this segment now.
    bool isCurrentSegment() { return isCurrentSegment(this); }
    // The value of a link as float, when it has one.
    static bool linkFloat(const COperandRef& link, double& value);
    // Writes `value` to TEMP of a clone of the state link's parameter and
    // reports it; with `keepClose` a value within 0.001 of the effective one
    // is not written while the parameter has no TEMP value.
    void publishScaleState(std::int32_t id, double value, bool keepClose);
    // Reports a parameter (`informObservers` and `notifyLink` true, no position).
    void publishState(PARI::CParameter& parameter, bool informObservers);
    void publishControlLinkValue(PARI::CParameter& parameter, bool force);
    void noticeState(std::int32_t id);

    COperandRef m_extentY;
    COperandRef m_scaledLengthY;
    COperandRef m_refExtX;
    COperandRef m_refExtY;
    COperandRef m_refOffX;
    double m_scaleReferenceX{1.0};
    double m_scaleReferenceY{1.0};
    COperandRef m_extentX;
    CElementVector m_workingActions;
    std::int32_t m_integerElongation{1};
    float m_resizeX{1.0F};
    float m_resizeY{1.0F};
    // Staging slots of the reference attributes; they never own.
    IOperand* m_serialRefExtX{nullptr};
    IOperand* m_serialRefExtY{nullptr};
    IOperand* m_serialRefOffX{nullptr};
    // Owned.
    COperandMap* m_refPropertyMap{nullptr};
    // While writing, the working copies stand for the actions.
    bool m_writing{false};
    // Links found upwards that the segment observes.
    std::vector<COperandRef> m_observedInherited;
    COperandRef m_lmsLengthLink;
    PARI::CParameterRef m_repeatCountCopy;
    // Kept over resets: the offset measured while the segment was the current one.
    double m_measuredOffsetY{0.0};
    // Set by a segment change that ends a counted or measured recording;
    // consumed by `prepareRestart`.
    bool m_updatePending{false};
    bool m_extremaCachedX{false};
    bool m_extremaCachedY{false};
};

}  // namespace USP
