// The sewing advisor's stand-in model: choosing a fabric and a technique turns the page model, the adapters show the chosen technique's recommendations, and applying asks for its settings.
#include "UiParamsFixture.h"

#include "UICSew/CUICSewStitchAdvisor.h"

namespace uiparamstest {
namespace {

using UICSew::CUICSewStitchAdvisor;

class UiStitchAdvisorModel : public UiParamsFixture {};

TEST_F(UiStitchAdvisorModel, choosingFabricAndTechnique_turnsThePages_andTheAdaptersShowTheRecommendation)
{
    ui([] {
        auto* advisor = new CUICSewStitchAdvisor;
        advisor->retain();
        UICI::CUIParamAdapter* const stitch = advisor->getParamAdapter(43);
        EXPECT_EQ(advisor->maximum(), 1.0f);
        EXPECT_EQ(advisor->getPageModel()->value(), 0.0f);
        EXPECT_FALSE(PARI::isParameterValueSet(stitch->parameter()));

        advisor->setValue(1.0f);
        EXPECT_EQ(advisor->getPageModel()->value(), 1.0f);
        EXPECT_EQ(advisor->getTechniqueModel()->maximum(), 1.0f);
        advisor->getTechniqueModel()->setValue(1.0f);
        EXPECT_EQ(advisor->getPageModel()->value(), 2.0f);
        EXPECT_EQ(stitch->value(), 2.0f);
        EXPECT_STREQ(advisor->getParamAdapter(538)->textProvider()->text(), "80");

        // Another fabric clears the technique; an index outside the list clears both.
        advisor->setValue(0.0f);
        EXPECT_EQ(advisor->techniqueIndex(), -1);
        EXPECT_EQ(advisor->getPageModel()->value(), 1.0f);
        EXPECT_FALSE(PARI::isParameterValueSet(stitch->parameter()));
        advisor->setValue(7.0f);
        EXPECT_EQ(advisor->fabricIndex(), -1);
        EXPECT_EQ(advisor->getPageModel()->value(), 0.0f);
        EXPECT_EQ(advisor->getTechniqueModel()->itemModel(0.0f), nullptr);
        advisor->release();
    });
}

TEST_F(UiStitchAdvisorModel, apply_asksForTheChosenTechniquesSettings_nothingWithoutOne_nullOwnerAsserts615)
{
    own(43);
    ui([] {
        auto* advisor = new CUICSewStitchAdvisor;
        advisor->retain();
        CUICSewStitchAdvisor::CActionApplySettings* const apply = advisor->createActionApplySettings();
        apply->retain();
        apply->run(0.0f);
        advisor->setValue(0.0f);
        apply->run(0.0f);
        advisor->getTechniqueModel()->setValue(1.0f);
        apply->run(0.0f);
        apply->release();
        advisor->release();
        CUICSewStitchAdvisor::CActionApplySettings orphan(nullptr);
        orphan.run(0.0f);
    });
    const std::vector<PARI::CParameterRef> requests = m_owner->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requestText(requests[0]), "51");
    EXPECT_EQ(assertionCount("CUICSewStitchAdvisor", 615), 1u);
}

}  // namespace
}  // namespace uiparamstest
