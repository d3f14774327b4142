// The abstract base of every node of a stitch-pattern element tree: counting, owner, properties, control links and the consistency check.
#pragma once

#include "USPModel/CElementExtent.h"
#include "USPModel/CElementLinkList.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IControlLinkObserver.h"
#include "USPModel/IOperand.h"
#include "PARI/CParamIdKeySet.h"
#include "PARI/CParameter.h"
#include "PARI/EParamLayer.h"
#include "SERI/IComplexType.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace PARI {
class CReadParamSet;
class CRwParamSet;
class IParameterSet;
}  // namespace PARI

namespace USP {

class CElementPointer;
class COperandMap;
class IElementFactory;
class IElementErrorReporter;
class IOperandFactory;
class IParameterNotifier;
class IRepeatCondition;

// Links that the processor supplies for a whole tree, by property id.
using CRootLinkMap = std::map<std::int32_t, COperandRef>;

// Element levels of a tree.
enum EElementLevel : std::int32_t {
    kLevelCombination = 1,
    kLevelPattern = 2,
    kLevelSegment = 3,
    kLevelAction = 4,
};

// A tree is used by one thread at a time; the count is a plain 16-bit
// counter (-1 once the element is being destroyed). The owner is not
// counted: the owner counts its children. Operations that only some levels
// give meaning answer here with an Error line on "USP", the assertion
// function and a neutral answer.
//
// The consistency check (`checkConsistency`) unlinks and relinks the
// element's properties: each level composes the link steps of this base into
// its `linkAll` and `unlinkAll`. Warnings and errors go to the error manager
// with a text that carries the element's path (`describeForMessage`).
class AElement : public SERI::IComplexType, public IControlLinkObserver {
public:
    AElement(IElementFactory& factory, float x, float y);
    AElement(const AElement&) = delete;
    AElement& operator=(const AElement&) = delete;
    ~AElement() override;

    // Counting.
    void addRef();
    void release();
    std::int16_t getRefCount() const { return m_refCount.load(); }

    // Tree.
    AElement* getOwner() const { return m_owner; }
    void setOwner(AElement* owner) { m_owner = owner; }
    AElement* getRoot();
    COperandRef findInheritedLink(std::int32_t id);
    PARI::CParameterRef findInheritedParameter(std::int32_t id);
    COperandRef findInheritedSecondaryLink(std::int32_t id);
    bool hasParameterInChain(std::int32_t id);
    void describePath(std::string& text);
    // "\r\nCombinationInfo: " and the path.
    std::string describeForMessage();
    bool getElementNumbers(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action);

    // Links.
    void addSecondaryLink(std::int32_t id, COperandRef operand);
    void removeLink(std::int32_t id);
    void removeSecondaryLink(std::int32_t id);
    const CElementLinkList& getLinks() const { return m_primaryLinks; }
    const CElementLinkList& getSecondaryLinks() const { return m_secondaryLinks; }
    const std::vector<std::int32_t>& getPrimarySharedIds() const { return m_primarySharedIds; }
    const std::vector<std::int32_t>& getPrimaryOwnIds() const { return m_primaryOwnIds; }
    const std::vector<std::int32_t>& getSecondarySharedIds() const { return m_secondarySharedIds; }
    const std::vector<std::int32_t>& getSecondaryOwnIds() const { return m_secondaryOwnIds; }

    // Own parameters.
    bool addOwnParameter(const PARI::CParameterRef& parameter);
    void mergeOwnParameters(const PARI::IParameterSet& parameters);
    bool removeOwnParameter(std::int32_t id);
    void releaseOwnParameters();
    void collectOwnParameterIds(PARI::CParamIdKeySet& ids) const;
    // Null when the element has no property.
    PARI::CRwParamSet* getOwnParameters() const { return m_ownParameters; }

    // Values the editors and the processor keep on the element.
    void setNpx(double value) { m_npx = static_cast<float>(value); }
    float getNpx() const { return m_npx; }
    float getX() const { return m_x; }
    void setX(float value) { m_x = value; }
    // The optional sideways step of an action ("FFX").
    float getFfx() const { return m_ffx; }
    void setFfx(float value) { m_ffx = value; }
    float getY() const { return m_y; }
    void setY(float value) { m_y = value; }
    void setSatinDensity(double value) { m_satinDensity = value; }
    double getSatinDensity() const { return m_satinDensity; }
    void setEditorElongationSizeFactor(double value) { m_editorElongationSizeFactor = value; }
    void setEditorElongationX(double value) { m_editorElongationX = value; }
    void setEditorElongationY(double value) { m_editorElongationY = value; }
    void setElongationSizeFactor(double value) { m_elongationSizeFactor = value; }
    double getEditorElongationSizeFactor() const { return m_editorElongationSizeFactor; }
    double getElongationSizeFactor() const { return m_elongationSizeFactor; }
    double getEditorElongationX() const { return m_editorElongationX; }
    double getElongationX() const { return m_elongationX; }
    double getEditorElongationY() const { return m_editorElongationY; }
    double getElongationY() const { return m_elongationY; }

    IElementFactory& getElementFactory() const { return *m_elementFactory; }
    IElementErrorReporter* getErrorManager() const { return m_errorManager; }
    IOperandFactory* getOperandFactory() const { return m_operandFactory; }
    IParameterNotifier* getParameterNotifier() const { return m_notifier; }
    bool isConsistent() const { return m_consistent; }

    // The consistency check's non-virtual steps.
    bool computeAllLinkIdSets();
    bool clearLinkIdSets();
    bool requireProperty(std::int32_t property, std::int32_t needed, bool ownOnly);
    bool checkValueRangesDeep(bool recursive, bool childrenFirst);
    bool isValidDeep(bool recursive, bool childrenFirst);
    static void narrowScaleBounds(double value, double base, double& lower, double& upper,
                                  const PARI::CParameterRef& parameter);
    bool getSewableRange(double& lower, double& upper);
    bool getMachineRangeX(double& lower, double& upper);
    bool getMachineRangeY(double& lower, double& upper);
    void getScaleMeasureYRange(double& lower, double& upper);
    bool collectTemporaryParameters(PARI::IParameterSet& parameters);
    void commitAllTemporaryToUser();
    // Each own parameter that holds a USER or TEMP value takes its effective
    // value as its DEFAULT one: what the operator set becomes the element's own.
    void commitEffectiveValuesToDefault();
    void clearLayerInElement(PARI::EParamLayer layer, PARI::IParameterSet& changed, std::int32_t idFilter);
    bool reportUserSettings(const PARI::IParameterSet* parameters);

    // Property queries along the element and its owners.
    bool hasManualParameter();
    bool hasLengthControlAndInitialWidth();
    bool isCombinationMode();
    bool hasLmsParameter();
    bool isManualLengthControl();
    bool hasMmCounterParameter();
    bool isLengthControlCounterActive();
    bool hasStitchCounterParameter();
    bool hasTaperingParameter();

    // Serialisation: only the combination and the pattern keep an id and a version.
    std::uint16_t getObjectId() const override;
    std::int32_t getVersion() const override;
    void setObjectId(std::uint16_t objectId) override;
    void setVersion(std::int32_t version) override;

    // The base ignores changes of its control links.
    void onControlLinkChanged(std::uint16_t /*parameterId*/) override {}

    // Whether the element or an element below it has the property.
    bool hasPropertyInSubtree(std::int32_t id) const;
    // The ids of the element's primary (control input) or secondary (state
    // output) links into `keys`; an element with children adds theirs when
    // `recursive`.
    virtual void acquireControlInputKeys(PARI::CParamIdKeySet& keys, bool recursive);
    virtual void acquireStateOutputKeys(PARI::CParamIdKeySet& keys, bool recursive);
    // Whether a reference of the element depends on the element at `pointer`;
    // only a segment has references.
    virtual bool findReferenceDependency(const CElementPointer& /*pointer*/, bool /*flag*/) { return false; }
    // Re-resolve the references after the element at `pointer` was inserted
    // or removed, or all of them.
    virtual bool updateReverseReferences(const CElementPointer& /*pointer*/, bool /*first*/, bool /*second*/)
    {
        return true;
    }
    virtual bool resolveReverseReferences() { return true; }
    // The element's own initialisation before the first processing, and that
    // of its subtree.
    virtual void initializeElement() {}
    virtual void initialize() { initializeElement(); }

    virtual PARI::CParamIdKeySet collectLinkIds() const;
    virtual void acquireRefProperties();
    virtual PARI::CParamIdKeySet collectSecondaryLinkIds() const;
    virtual bool addChild(CElementRef child);
    virtual void addLink(std::int32_t id, COperandRef operand);
    virtual void completeTypeProperties() {}
    virtual bool getParameterRange(double& lower, double& upper, const PARI::CParameterRef& parameter);
    virtual bool computeExtents() { return true; }
    // With the running X of the pattern that lays its children out; only a
    // segment uses and advances it.
    virtual bool computeExtents(float& /*runningX*/) { return computeExtents(); }
    virtual void clearChildren() {}
    virtual void collectActions(std::vector<CElementRef>& /*actions*/) {}
    virtual void resetSecuringStitches() {}
    // The counters of a pattern's segments back at their start.
    virtual bool rewindCounters();
    // A segment's share of its pattern's tapering: the centre-line position
    // and the angle, and the end of a recorded millimetre count.
    virtual void updateTaperingCenterLine(float position);
    virtual void updateTaperingAngle(float angle);
    virtual void notifyRecordingFinished();
    virtual AElement* findElement(AElement* element);
    virtual void findCoordinateExtremaX(double& nearNegative, double& nearPositive, double& farNegative,
                                        double& farPositive, std::int32_t first, std::int32_t selector);
    virtual void findCoordinateExtremaY(double& nearNegative, double& nearPositive, double& farNegative,
                                        double& farPositive, std::int32_t first, std::int32_t selector);
    virtual double placeChildren(double x, bool notLast, bool third);
    virtual double getAscender();
    virtual CElementExtent getExtent() { return {}; }
    virtual AElement* getChild(std::int32_t /*index*/) const { return nullptr; }
    virtual std::int32_t getChildCount() const { return 0; }
    virtual std::int32_t getDescendantCount() const { return 0; }
    virtual std::int32_t indexOfChild(const AElement* /*child*/) const { return -1; }
    // The root also searches the links the processor supplied for the tree.
    virtual COperandRef findLink(std::int32_t id) const { return m_primaryLinks.find(id); }
    PARI::CParameterRef findLinkParameter(std::int32_t id) const;
    virtual bool getCurrentLength(double& length);
    virtual bool getCurrentWidth(double& width);
    virtual double getDescender();
    virtual void getXBounds(double& first, double& second, double& third, double& fourth);
    virtual bool getXSpan(double& lower, double& upper);
    virtual double getFirstAbsoluteX();
    virtual double getFirstAbsoluteX(std::int32_t index);
    virtual bool getHeight(double& height);
    virtual double getLastAbsoluteX();
    virtual double getLastAbsoluteX(std::int32_t index);
    virtual PARI::CParamIdKeySet getRootIdSet();
    virtual PARI::CParamIdKeySet getRootSecondaryIdSet();
    virtual IRepeatCondition* getMyRepeatCondition();
    virtual PARI::CParameterRef findOwnParameter(std::int32_t id) const;
    virtual PARI::CParameterRef copyOwnParameter(std::int32_t id) const;
    virtual PARI::CParameterRef getEffectiveParameter(std::int32_t id);
    virtual COperandRef getRefExtX() { return {}; }
    virtual COperandRef getRefExtY() { return {}; }
    virtual COperandRef getRefOffX() { return {}; }
    virtual COperandRef getRefProperty(std::int32_t /*id*/) { return {}; }
    virtual std::int32_t getRefPropertyCount();
    virtual COperandMap* getRefPropertyMap();
    virtual std::int32_t getRepeatCountSnapshot();
    virtual bool getScaledExtendY(double& extent);
    // Rounded to the nearest multiple of `step` when it is above 0.
    virtual bool getScaledExtendY(double& extent, double step);
    virtual COperandRef getScalerX();
    virtual COperandRef getScalerY();
    virtual COperandRef findSecondaryLink(std::int32_t id) const { return m_secondaryLinks.find(id); }
    PARI::CParameterRef findSecondaryLinkParameter(std::int32_t id) const;
    virtual std::string getTitle() const { return {}; }
    virtual void getTitle(std::string& title) const { title = getTitle(); }
    virtual COperandRef getTranslatorX();
    virtual std::int32_t getLevel() const = 0;
    virtual bool isMirroredVertically() = 0;
    virtual bool getWidth(double& width);
    // Whether the element has a satin segment (only a pattern can).
    virtual bool hasElongationStyle1() { return false; }
    // The position of an action (its X and Y steps); other levels have none.
    virtual CElementPoint getPoint();
    // Whether the tree editor inserted the element; only an action can be.
    virtual bool isEditorInserted() const { return false; }
    virtual bool computeHasSidewayMotion() { return false; }
    virtual bool hasUserSettings();
    virtual bool hasOwnParameter(std::int32_t id) const;
    virtual bool hasRefProperty(const PARI::CParameter& parameter);
    virtual bool hasSidewayMotion() = 0;
    virtual void bindOwners() {}
    virtual bool insertChild(CElementRef child, std::int32_t index);
    virtual void mirrorHorizontally() {}
    virtual CElementRef makeDeepCopy() = 0;
    virtual bool needsFillGapY();
    virtual bool updateUserSettingsFlag() { return true; }
    virtual bool checkConsistency(bool force, bool /*second*/, bool /*third*/) { return checkConsistency(force); }
    virtual bool removeChild(AElement* child);
    virtual bool removeRefProperty(std::int32_t id);
    virtual bool unlinkAll(bool /*first*/, bool /*second*/, bool /*third*/) { return unlinkAll(); }
    virtual void setFirstAbsoluteX(double x);
    virtual void setLastAbsoluteX(double x);
    // Forwarded to the root, which keeps the links.
    virtual void setRootIdList(const CRootLinkMap& links);
    virtual void setRootSecondaryIdList(const CRootLinkMap& links);
    virtual void setConsistent(bool consistent) { m_consistent = consistent; }
    virtual void setParameterNotifier(IParameterNotifier* notifier) { m_notifier = notifier; }
    virtual void commitTemporaryValues(bool toDefault);
    virtual void setRefExtX(COperandRef operand);
    virtual void setRefExtY(COperandRef operand);
    virtual void setRefOffX(COperandRef operand);
    virtual bool setRefProperty(std::int32_t id, COperandRef operand);
    // The element's map afterwards, or null.
    virtual COperandMap* setRefPropertyMap(COperandMap* map);
    virtual bool writeUserSettingsFlag();

    // The link group of the consistency check.
    virtual void computeLinkIdSets();
    virtual void getScaleLimitsX(double& lower, double& upper);
    virtual void getScaleLimitsY(double& lower, double& upper);
    virtual void computeSecondaryLinkIdSets();
    virtual bool checkValueRanges();
    virtual bool isValid() = 0;
    virtual void notifyRepeatRemainder() {}
    virtual bool linkBalance();
    virtual bool linkElongation();
    virtual bool linkBreakAtEnd();
    virtual bool linkPermanentReverseLock();
    virtual bool linkPresserFootPressure();
    virtual bool linkRemainingParameters();
    virtual bool linkAll() = 0;
    virtual bool checkConsistency(bool force);
    virtual bool linkSnapshotSegmentLength();
    virtual bool linkMaxSpeed();
    virtual bool linkTemporaryReverseLock();
    virtual bool linkThreadTension();
    virtual bool linkUpperBalance();
    virtual bool unlinkBalance();
    virtual bool unlinkElongation();
    virtual bool unlinkBreakAtEnd();
    virtual bool unlinkOverlockDifferentialFeed();
    virtual bool unlinkOverlockThreadTensions();
    virtual bool unlinkPermanentReverseLock();
    virtual bool unlinkDedicatedPresserFootPressure();
    virtual bool unlinkRemainingParameters();
    virtual bool unlinkAll() = 0;
    virtual bool unlinkSnapshotSegmentLength();
    virtual bool unlinkMaxSpeed();
    virtual bool unlinkTemporaryReverseLock();
    virtual bool unlinkThreadTension();
    virtual bool unlinkUpperBalance();
    virtual std::int32_t restrictParameterRange(float lower, float upper, const PARI::CParameterRef& parameter);

protected:
    // A control link on `parameter` into the primary or the secondary list;
    // with `followed` the element observes it. Nothing without a parameter.
    void linkParameter(const PARI::CParameterRef& parameter, bool secondary, bool followed = false);
    void reportWarning(std::int32_t code, std::int32_t parameterId, const std::string& text);
    void reportError(std::int32_t code, std::int32_t parameterId, const std::string& text);
    // An error that names no property.
    void reportError(std::int32_t code, const std::string& text);
    // The index of the element within its owner, -1 without owner.
    std::int32_t indexInOwner() const;
    // The member the "Property" attribute reads into and writes from.
    PARI::CRwParamSet*& ownParameterSlot() { return m_ownParameters; }
    // The members the "X", "Y" and "FFX" attributes read into and write from.
    float& xSlot() { return m_x; }
    float& ySlot() { return m_y; }
    float& ffxSlot() { return m_ffx; }

private:
    // The text of a removed satin density (steps 4 and 7 of the elongation).
    void removeInvalidDensity(std::int32_t id, bool companionOwned);
    void linkOwnedStrategyTension();
    void linkInheritedTension();
    // The ids of `links` shared with `rootIds` and the others, ascending.
    static void splitLinkIds(const CElementLinkList& links, const PARI::CParamIdKeySet& rootIds,
                             std::vector<std::int32_t>& shared, std::vector<std::int32_t>& own);
    // Lower and upper limits of an inherited link's parameter; false without link.
    bool getInheritedLinkLimits(std::int32_t id, bool secondary, double& lower, double& upper);
    bool isInheritedLinkValue(std::int32_t id, std::int32_t value);

    bool m_consistent{false};
    float m_npx{0.0F};
    float m_npy{0.0F};
    float m_ffx{0.0F};
    float m_y{0.0F};
    float m_x{0.0F};
    // Counted on several threads: a sent tree is written out (the monitor,
    // the host link) while its receivers take and give back references.
    std::atomic<std::int16_t> m_refCount{0};
    AElement* m_owner{nullptr};
    std::vector<std::int32_t> m_primarySharedIds;
    CElementLinkList m_primaryLinks;
    std::vector<std::int32_t> m_primaryOwnIds;
    double m_editorElongationSizeFactor{1.0};
    double m_elongationSizeFactor{1.0};
    double m_editorElongationX{1.0};
    double m_elongationX{1.0};
    double m_editorElongationY{1.0};
    double m_elongationY{1.0};
    std::vector<std::int32_t> m_secondarySharedIds;
    CElementLinkList m_secondaryLinks;
    std::vector<std::int32_t> m_secondaryOwnIds;
    double m_satinDensity{0.3};
    IElementFactory* m_elementFactory{nullptr};
    IElementErrorReporter* m_errorManager{nullptr};
    IOperandFactory* m_operandFactory{nullptr};
    IParameterNotifier* m_notifier{nullptr};
    PARI::CRwParamSet* m_ownParameters{nullptr};
    // What `linkRemainingParameters` linked and registered with the notifier.
    PARI::CReadParamSet* m_remainingLinked{nullptr};
};

}  // namespace USP
