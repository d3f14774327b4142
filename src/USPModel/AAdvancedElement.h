// The base of the elements with children (combination, pattern, segment): the child list, the traversals and the extent values.
#pragma once

#include "USPModel/AElement.h"
#include "USPModel/CElementVector.h"
#include "USPModel/IOperand.h"
#include "USPModel/IRepeatCondition.h"

#include <climits>
#include <cstdint>
#include <string>

namespace USP {

// Children are counted by the child list; their owner link is a plain
// pointer. A child's level is this element's level + 1 (asserted); the list
// refuses a child of another level than its first. Parent links are set only
// for a child the list took, and cleared when the element goes.
class AAdvancedElement : public AElement {
public:
    AAdvancedElement(IElementFactory& factory, float x, float y, std::string title);
    ~AAdvancedElement() override;

    // Children.
    bool addChild(CElementRef child) override;
    bool insertChild(CElementRef child, std::int32_t index) override;
    bool removeChild(AElement* child) override;
    void clearChildren() override;
    void collectActions(std::vector<CElementRef>& actions) override;
    AElement* findElement(AElement* element) override;
    AElement* getChild(std::int32_t index) const override { return m_children.at(index); }
    std::int32_t getChildCount() const override { return m_children.size(); }
    std::int32_t getDescendantCount() const override;
    std::int32_t indexOfChild(const AElement* child) const override { return m_children.indexOf(child); }
    const CElementVector& getChildren() const { return m_children; }
    // 1, or with `withChildren` 1 + the number of direct children.
    std::int32_t getElementCount(bool withChildren) const;
    void bindOwners() override;
    // Children read from a file are counted by the list already; this binds
    // their owner links.
    void acquireChildReferences() { bindOwners(); }
    void reverseChildren(bool recursive);
    void setParameterNotifier(IParameterNotifier* notifier) override;
    void acquireControlInputKeys(PARI::CParamIdKeySet& keys, bool recursive) override;
    void acquireStateOutputKeys(PARI::CParamIdKeySet& keys, bool recursive) override;
    // Every child is asked: any dependency, or all resolved.
    bool findReferenceDependency(const CElementPointer& pointer, bool flag) override;
    bool updateReverseReferences(const CElementPointer& pointer, bool first, bool second) override;
    bool resolveReverseReferences() override;
    // The element's own step, then each child's, binding the child to it first.
    void initialize() override;

    // Traversals: the element's own step is its check cycle (`processOnce`)
    // and its unlinking (`rewindElement`). An element unlinked is no longer
    // consistent, so the next processing links it again, forced or not
    // (otherwise it would be sewn without its scalers and offsets).
    bool process(bool force, bool recursive, bool childrenFirst);
    bool rewind(bool recursive, bool childrenFirst);
    bool processOnce(bool force) { return checkConsistency(force); }
    bool rewindElement()
    {
        const bool unlinked = unlinkAll();
        setConsistent(false);
        return unlinked;
    }
    virtual bool preProcess() { return true; }
    virtual bool postProcess() { return true; }

    // Wrong-level answers of an inner element.
    bool getCurrentLength(double& length) override;
    bool getCurrentWidth(double& width) override;
    bool getScaledExtendY(double& extent) override;
    bool getScaledExtendY(double& extent, double step) override;

    // Operands and repeat conditions.
    COperandRef getScalerX() override { return m_scalerX; }
    COperandRef getScalerY() override { return m_scalerY; }
    COperandRef getTranslatorX() override { return m_translatorX; }
    void setScalerX(COperandRef operand) { m_scalerX = std::move(operand); }
    void setScalerY(COperandRef operand) { m_scalerY = std::move(operand); }
    void setTranslatorX(COperandRef operand) { m_translatorX = std::move(operand); }
    IRepeatCondition* getMyRepeatCondition() override { return m_repeatCondition.get(); }
    void setRepeatCondition(CRepeatConditionRef condition) { m_repeatCondition = std::move(condition); }
    void setRemainderRepeatCondition(CRepeatConditionRef condition) { m_remainderCondition = std::move(condition); }
    IRepeatCondition* getRemainderRepeatCondition() const { return m_remainderCondition.get(); }
    bool isRepeated() const { return static_cast<bool>(m_repeatCondition); }
    bool isRepeatPending();
    bool isRepeatPendingForLength();
    void resetRepeatCondition();
    void updateRepeatCondition();
    // Told when `updateRepeatCondition` changed a linked value.
    virtual void onRepeatConditionChanged() {}
    // Whether Y may be reversed: false only while the state link of
    // SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED or SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED
    // found upwards holds true.
    bool isReverseYAllowed(std::int32_t propertyId);

    // Title.
    std::string getTitle() const override { return m_title; }
    void getTitle(std::string& title) const override { title = m_title; }
    void setTitle(const std::string& title) { m_title = title; }

    // Extent values; the rounding setters keep multiples of 0.001.
    CElementExtent getBoundingBox() const;
    void setBoundingBox(const CElementExtent& box) { m_boundingBox = box; }
    float getMinX() const { return m_minX; }
    float getMaxStepX() const { return m_maxStepX; }
    float getMaxX() const { return m_maxX; }
    float getMinOffsetX() const { return m_minOffsetX; }
    float getOffsetRangeX() const { return m_offsetRangeX; }
    float getMaxOffsetX() const { return m_maxOffsetX; }
    float getMinY() const { return m_minY; }
    float getMaxAbsY() const { return m_maxAbsY; }
    float getMaxStepY() const { return m_maxStepY; }
    float getMaxY() const { return m_maxY; }
    void setMaxStepX(double value);
    void setMaxStepY(double value);
    void setOffsetRangeX(double value);
    void setMaxAbsY(double value);
    bool isMaxStepUndefined() const { return m_maxStepX < 0.0F || m_maxStepY < 0.0F; }
    void invalidateMaxSteps();
    CElementPoint getMovement() const { return m_movement; }
    void setMovement(const CElementPoint& movement) { m_movement = movement; }
    CElementPoint getFirstMovement() const { return m_firstMovement; }
    void setFirstMovement(const CElementPoint& movement) { m_firstMovement = movement; }
    // The three extent ranges: running X, action X offset and Y.
    void setRangeX(float lower, float upper)
    {
        m_minX = lower;
        m_maxX = upper;
    }
    void setOffsetBoundsX(float lower, float upper)
    {
        m_minOffsetX = lower;
        m_maxOffsetX = upper;
    }
    void setRangeY(float lower, float upper)
    {
        m_minY = lower;
        m_maxY = upper;
    }
    void setSkippedActions(bool skipped) { m_hasSkippedActions = skipped; }
    void setSmallestLimitValue(std::int32_t value) { m_smallestLimitValue = value; }
    bool hasSkippedActions() const { return m_hasSkippedActions; }
    std::int32_t getSmallestLimitValue() const { return m_smallestLimitValue; }
    float getAuxiliaryValue() const { return m_auxiliaryValue; }
    void setAuxiliaryValue(float value) { m_auxiliaryValue = value; }

    double getMinCoordinateX() const { return m_minCoordinateX; }
    double getMinCoordinateY() const { return m_minCoordinateY; }
    double getMaxCoordinateX() const { return m_maxCoordinateX; }
    double getMaxCoordinateY() const { return m_maxCoordinateY; }
    double getMaxNegativeCoordinateX() const { return m_maxNegativeCoordinateX; }
    double getMaxNegativeCoordinateY() const { return m_maxNegativeCoordinateY; }
    double getMinPositiveCoordinateX() const { return m_minPositiveCoordinateX; }
    double getMinPositiveCoordinateY() const { return m_minPositiveCoordinateY; }
    void setMinCoordinateX(double value) { m_minCoordinateX = value; }
    void setMinCoordinateY(double value) { m_minCoordinateY = value; }
    void setMaxCoordinateX(double value) { m_maxCoordinateX = value; }
    void setMaxCoordinateY(double value) { m_maxCoordinateY = value; }
    void setMaxNegativeCoordinateX(double value) { m_maxNegativeCoordinateX = value; }
    void setMaxNegativeCoordinateY(double value) { m_maxNegativeCoordinateY = value; }
    void setMinPositiveCoordinateX(double value) { m_minPositiveCoordinateX = value; }
    void setMinPositiveCoordinateY(double value) { m_minPositiveCoordinateY = value; }

protected:
    CElementVector& childVector() { return m_children; }
    bool allChildrenPreProcess();
    bool allChildrenProcess(bool force, bool recursive, bool childrenFirst);
    bool allChildrenPostProcess();
    bool allChildrenRewind(bool recursive, bool childrenFirst);

private:
    // The child's level fits below this element; the assertions report the
    // lines of the operation that asks.
    void checkChildLevel(const AElement& child, std::int32_t firstLine);
    AAdvancedElement* childAt(std::int32_t index) const;

    CElementVector m_children;
    CElementExtent m_boundingBox;
    COperandRef m_scalerX;
    COperandRef m_scalerY;
    std::string m_title;
    COperandRef m_translatorX;
    float m_minX{0.0F};
    float m_maxStepX{-1.0F};
    float m_maxX{0.0F};
    float m_minOffsetX{0.0F};
    float m_offsetRangeX{-1.0F};
    float m_maxOffsetX{0.0F};
    float m_minY{0.0F};
    float m_maxAbsY{-1.0F};
    float m_maxStepY{-1.0F};
    float m_maxY{0.0F};
    CElementPoint m_movement;
    bool m_hasSkippedActions{false};
    float m_auxiliaryValue{0.0F};
    std::int32_t m_smallestLimitValue{INT_MAX};
    double m_minCoordinateX{-0.1};
    double m_minCoordinateY{-0.1};
    double m_maxCoordinateX{0.1};
    double m_maxCoordinateY{0.1};
    double m_maxNegativeCoordinateX{-100.0};
    double m_maxNegativeCoordinateY{-100.0};
    double m_minPositiveCoordinateX{100.0};
    double m_minPositiveCoordinateY{100.0};
    CRepeatConditionRef m_repeatCondition;
    CRepeatConditionRef m_remainderCondition;
    CElementPoint m_firstMovement;
};

}  // namespace USP
