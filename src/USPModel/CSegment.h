// A run of stitch actions of a pattern, sewn as one unit: as far as the element tree's storage and copy need it.
#pragma once

#include "USPModel/AAdvancedElement.h"
#include "USPModel/CElementVector.h"
#include "USPModel/COperandMap.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace USP {

// Made by the element factory as "Segment". Stored as "Title", the
// reference operands "RefOffX", "RefExtX", "RefExtY", the reference
// properties "RefProperty", "Property" and its actions ("Child"). Reading
// fills the actions; writing stores the working copies of the actions
// (`makeActionCopies`), or the actions while no copies are built. Not built yet: the
// repeat control and the segment's own processing; its link cycle only
// checks its properties, and its counters, tapering and measured extent
// answer neutrally (nothing to rewind or update, no scaled extent).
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
    bool isValid() override;
    using AElement::unlinkAll;
    bool linkAll() override;
    bool unlinkAll() override;
    // A control link already stored under the id is kept.
    void addLink(std::int32_t id, COperandRef operand) override;
    bool rewindCounters() override { return true; }
    void updateTaperingCenterLine(float /*position*/) override {}
    void updateTaperingAngle(float /*angle*/) override {}
    void notifyRecordingFinished() override {}
    bool getScaledExtendY(double& /*extent*/) override { return false; }
    bool getScaledExtendY(double& /*extent*/, bool /*scaled*/) override { return false; }

    // Reference geometry and reference properties.
    COperandRef getRefExtX() override { return m_refExtX; }
    COperandRef getRefExtY() override { return m_refExtY; }
    COperandRef getRefOffX() override { return m_refOffX; }
    // A null operand clears the reference.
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
    // The segment's map takes the entries of `map` (sharing the operands);
    // a null or empty map changes nothing.
    void setRefPropertyMap(COperandMap* map) override;
    // The map goes with its last entry.
    bool removeRefProperty(std::int32_t id) override;
    using AElement::hasRefProperty;
    bool hasRefProperty(std::int32_t id) { return static_cast<bool>(getRefProperty(id)); }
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

    COperandRef m_refExtX;
    COperandRef m_refExtY;
    COperandRef m_refOffX;
    double m_scaleReferenceX{1.0};
    double m_scaleReferenceY{1.0};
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
};

}  // namespace USP
