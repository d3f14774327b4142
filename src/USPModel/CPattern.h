// One stitch pattern of a combination: its segments laid out along X, its geometry, checks, scale limits and scale links.
#pragma once

#include "USPModel/AAdvancedElement.h"
#include "PARI/CParameter.h"

#include <cstddef>
#include <cstdint>

namespace USP {

// Made by the element factory as "Pattern" (title "(pattern)"). Its blocks
// come from the paged pool of its size. While the tree is linked it
// completes its properties, restricts how far it may be scaled to the
// machine's range and builds the scaler and translator operands.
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

    // Queries.
    std::int32_t getRepeatCountSnapshot() override;
    bool isMirroredVertically() override { return isMirroredVertically(true); }
    bool isMirroredVertically(bool inherit);
    bool computeHasSidewayMotion() override;
    bool hasSidewayMotion() override;
    bool hasElongationStyle1() override;
    bool hasUserSettings() override;
    // Whether a segment's geometry is given by references. Stand-in until
    // the segment exists: no segment has such references yet.
    bool hasGeometryReferences() const { return false; }
    std::int32_t countCounterSegments() const;
    void resetSecuringStitches() override;

    // The check and the link cycle.
    bool checkValueRanges() override;
    bool isValid() override;
    using AElement::unlinkAll;
    bool linkAll() override;
    bool unlinkAll() override;
    CElementRef makeDeepCopy() override;
    void onControlLinkChanged(std::uint16_t parameterId) override;
    void buildRepeatCondition();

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
    bool m_mirrorToggle{false};
    PARI::CParameterRef m_cachedParameter;
};

}  // namespace USP
