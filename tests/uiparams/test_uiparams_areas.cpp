// The sewing screen areas' needle-offset step actions, which act only while their area is the current one, and the mode-action factory and sub-mode model every sewing and embroidery area holds.
#include "UiAppFixture.h"

#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/regulator/CUISubAppZRG.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace uiapptest {
namespace {

// Runs the areas' step actions inside the application fixture and checks which requests reach the
// parameter's owner. COffsetOwner, living on a thread of its own, records every requested value as
// text, and SetUp broadcasts 1.0 as the current offset. A test enters an area, runs the actions of
// both areas on the window thread, then takes the record. The owner never broadcasts an answer, so
// the offset stays 1.0 throughout.
constexpr std::int32_t kNeedleOffsetId = UICSew::CUICSewApp::kNeedleOffsetId;

// Serves the needle offset and notes the values asked for.
class COffsetOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    COffsetOwner() { setServing(kNeedleOffsetId, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        char text[32];
        // One decimal is enough to tell the steps apart and hides float rounding, so 1.0f - 0.2f
        // compares as "0.8".
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(message.getParameter()->getValue()->getFloat()));
        // Requests arrive on the owner's thread while take() is called from the test body, so both
        // sides lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked.emplace_back(text);
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Moving out empties the record, so each take() covers only the requests since the one
        // before.
        return std::move(m_asked);
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_asked;
};

class UiParamsAreas : public UiAppFixture {
protected:
    void SetUp() override
    {
        UiAppFixture::SetUp();
        m_owner = makeOn<COffsetOwner>(makeOwnerThread("Offset", 10));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(kNeedleOffsetId, new PARI::CVariant(1.0f))));
        settle();
    }
    void TearDown() override
    {
        // The owner goes while the fixture that supplied its thread is still up.
        m_owner.reset();
        UiAppFixture::TearDown();
    }
    // Runs both step actions of `area` on the window thread.
    void stepBoth(UICSew::CUICSewApp* area)
    {
        // Any area other than sewing() selects the stitch regulator's actions.
        auto* plus = area == m_app->sewing() ? m_app->sewing()->plusAction() : m_app->stitchRegulator()->plusAction();
        auto* minus =
            area == m_app->sewing() ? m_app->sewing()->minusAction() : m_app->stitchRegulator()->minusAction();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(plus, nullptr);
        ASSERT_NE(minus, nullptr);
        runOn(m_thread, [&] {
            plus->execute(nullptr);
            minus->execute(nullptr);
        });
    }
    using Texts = std::vector<std::string>;
    std::unique_ptr<COffsetOwner> m_owner;
};

TEST_F(UiParamsAreas, stepActions_actOnlyWhileTheirAreaIsInitialised)
{
    UICSew::CUICSewApp* const sewing = m_app->sewing();
    UICSew::CUICSewApp* const regulator = m_app->stitchRegulator();
    EXPECT_EQ(m_app->sewing()->plusAction()->parameterId(), kNeedleOffsetId);
    EXPECT_EQ(m_app->sewing()->plusAction()->actionValue(), 0.2f);
    EXPECT_EQ(m_app->sewing()->minusAction()->actionValue(), -0.2f);
    // Built, no area initialised yet.
    stepBoth(sewing);
    stepBoth(regulator);
    EXPECT_TRUE(m_owner->take().empty());

    enter(0);
    stepBoth(sewing);
    stepBoth(regulator);
    // Both areas were stepped but one pair arrived, so just one of them acted. The second value is
    // 0.8 and not 1.0 because the unanswered first request left the offset at 1.0.
    EXPECT_EQ(m_owner->take(), (Texts{"1.2", "0.8"}));

    enter(6, 6);
    stepBoth(sewing);
    stepBoth(regulator);
    // Again one pair: had the area entered before stayed active as well, there would be four
    // values.
    EXPECT_EQ(m_owner->take(), (Texts{"1.2", "0.8"}));

    enter(1);
    stepBoth(sewing);
    stepBoth(regulator);
    EXPECT_TRUE(m_owner->take().empty());
}

TEST_F(UiParamsAreas, sewingAndEmbroideryAreas_holdAModeActionFactory_andASubModeModelThatFollowsTheirSubMode)
{
    for (UICI::IUISubApp* area :
         {static_cast<UICI::IUISubApp*>(m_app->sewing()), static_cast<UICI::IUISubApp*>(m_app->stitchRegulator())}) {
        EXPECT_NE(static_cast<UICSew::CUICSewApp*>(area)->modeActionFactory(), nullptr);
    }
    EXPECT_NE(m_app->embroidery()->modeActionFactory(), nullptr);
    enter(0, 107);
    EXPECT_EQ(m_app->sewing()->subModeModel()->value(), 107.0f);
    EXPECT_TRUE(m_app->sewing()->subModeModel()->isSelected());
    enter(1, 153);
    EXPECT_EQ(m_app->embroidery()->subModeModel()->value(), 153.0f);
    enter(1, 1);
    // Sub-mode 1 counts as not selected, unlike 107 and 153.
    EXPECT_FALSE(m_app->embroidery()->subModeModel()->isSelected());
}

}  // namespace
}  // namespace uiapptest
