// The root of a stitch-pattern tree: the patterns sewn one after the other and the properties of the whole sequence.
#pragma once

#include "USPModel/AAdvancedElement.h"
#include "PARI/CParameter.h"
#include "MMU/PooledClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace USP {

// Made by the element factory as "Combination" (title "(combination)").
// The processor supplies links for the whole tree (`setRootIdList`,
// `setRootSecondaryIdList`); `findLink` and `findSecondaryLink` search them
// after the combination's own. The check and the links of `linkAll` follow
// the patterns' length controls, geometry, release text and repeat count;
// parameters made only for a link never enter the own set.
class CCombination : public AAdvancedElement {
public:
    MMU_POOLED_CLASS();

    explicit CCombination(IElementFactory& factory);
    ~CCombination() override;

    const char* getClassName() const override { return "Combination"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    std::int32_t getVersion() const override { return m_version; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    void setVersion(std::int32_t version) override { m_version = version; }

    using AElement::computeExtents;
    bool computeExtents() override;
    COperandRef findLink(std::int32_t id) const override;
    COperandRef findSecondaryLink(std::int32_t id) const override;
    PARI::CParamIdKeySet getRootIdSet() override;
    PARI::CParamIdKeySet getRootSecondaryIdSet() override;
    std::int32_t getLevel() const override { return kLevelCombination; }
    bool isMirroredVertically() override;
    bool hasUserSettings() override;
    bool hasSidewayMotion() override;
    void mirrorHorizontally() override;
    CElementRef makeDeepCopy() override;
    bool updateUserSettingsFlag() override;
    void setRootIdList(const CRootLinkMap& links) override;
    void setRootSecondaryIdList(const CRootLinkMap& links) override;
    void commitTemporaryValues(bool toDefault) override;
    bool writeUserSettingsFlag() override;
    bool checkValueRanges() override;
    bool isValid() override;
    void notifyRepeatRemainder() override;
    using AElement::unlinkAll;
    bool linkAll() override;
    bool linkThreadTension() override;
    bool unlinkAll() override;
    void onControlLinkChanged(std::uint16_t parameterId) override;

    bool linkSelectedPatternIndex();
    bool updateBaselinePosition();
    bool linkGeometryProperties();
    bool linkReleaseInfo();
    bool linkAccessoryRecommendations();
    bool linkLengthControlMode();
    bool linkRepeatCount();
    bool unlinkSelectedPatternIndex();
    bool unlinkBaselinePosition();
    bool unlinkGeometryProperties();
    bool unlinkUserSettings();
    bool unlinkAccessoryRecommendations();
    bool unlinkLengthControlMode();
    bool unlinkRepeatCount();
    void buildRepeatCondition();

    const std::string& getNameText() const { return m_nameText; }
    PARI::CParameterRef getRepeatCountCopy() const { return m_repeatCountSnapshot; }

private:
    // The remainder after the user changed the repeat count.
    void onRepeatCountChanged();
    // Warnings about the patterns' length controls, into `text`.
    void checkLengthControls(std::string& text);
    void reportCheckWarning(std::int32_t code, std::int32_t id, const std::string& message, std::string& text);
    // A link over the own property, or over `fallback` when the combination has none.
    void linkOwnOr(std::int32_t id, const PARI::CParameterRef& fallback, bool secondary);

    std::vector<std::int32_t> m_rootIds;
    CRootLinkMap m_rootLinks;
    std::vector<std::int32_t> m_rootSecondaryIds;
    CRootLinkMap m_rootSecondaryLinks;
    std::uint16_t m_objectId{0};
    std::int32_t m_version{0};
    std::string m_nameText{"__invalid__"};
    PARI::CParameterRef m_repeatCountSnapshot;
};

}  // namespace USP
