// The presser-foot list with its filters, the attached and the recommended foot, the action that selects it, the punch-tool model and the modified percentage.
#include "UiParamsFixture.h"

#include "../uifw/CTestBitmapFactory.h"

#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelFootItems.h"
#include "UICUtil/CUIModelIsPunchToolActive.h"
#include "UICUtil/CUIModelModifiedPercentage.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include "kit/PegPng.h"

#include <memory>

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace uiparamstest {
namespace {

using UICUtil::CUIModelFoot;

// Publishes values under these ids and reads back what the process-wide foot model makes of them:
// its list, its attached and recommended foot, its pictures and texts. Choices go the other way,
// as change requests that m_owner collects once a test owns the id. The ids are the model's own
// constants, so a test and the model speak of the same parameters. Models are read and changed
// inside ui, while publishing and most comparing happen outside it.
constexpr std::int32_t kName = CUIModelFoot::kNameId;
constexpr std::int32_t kPossible = CUIModelFoot::kPossibleNamesId;
constexpr std::int32_t kRecommendation = CUIModelFoot::kRecommendationId;
constexpr std::int32_t kAlternatives = CUIModelFoot::kAlternativesId;

// The models are singletons made on demand by getInstance. TearDown destroys them, so a filter
// text or switch position set by one test does not reach the next.
class UiFootModels : public UiParamsFixture {
protected:
    void TearDown() override
    {
        // This has to come before the base TearDown, because ui belongs to that fixture. Tests
        // that made only one of the two models still pass through both calls.
        ui([] {
            CUIModelFoot::destroyInstance();
            UICUtil::CUIModelIsPunchToolActive::destroyInstance();
        });
        // m_pictures is a member of this fixture, so the global factory pointer must be cleared
        // before the fixture goes. The cache is emptied too, since a picture kept under the same
        // name could otherwise answer in a later test.
        UIF::setBitmapStreamFactory(nullptr);
        UIF::bitmapCache().releaseAllBitmaps();
        UiParamsFixture::TearDown();
    }
    std::vector<std::string> listed()
    {
        // The names are copied out inside ui, so the comparison works on the test's own vector and
        // not on the model's state.
        std::vector<std::string> names;
        ui([&] { names = CUIModelFoot::getInstance()->footNames(); });
        return names;
    }
    void addPicture(const std::string& name)
    {
        // One pixel is enough, as the tests ask only whether a bitmap provider exists. The key is
        // the bare picture name, with the type beside it.
        const PegColor red[] = {pegRgb(200, 10, 10)};
        m_pictures.files[name] = {"png", pegEncodePng(red, 1, 1, 1)};
    }

    uifwtest::CTestBitmapFactory m_pictures;
};

TEST_F(UiFootModels, possibleNames_sortedByLeadingNumber_filterTextKeepsNamesBeginningWithIt)
{
    publish(kPossible, std::string("100, 5, 21, 12Q"));
    // The order is by number, with 12Q counting as 12. Sorted as text, 100 would come first and 5
    // last.
    EXPECT_EQ(listed(), (std::vector<std::string>{"5", "12Q", "21", "100"}));
    // Typing on the foot model's own text model filters by the number typed.
    ui([] { CUIModelFoot::getInstance()->textModel()->addText("1"); });
    EXPECT_EQ(listed(), (std::vector<std::string>{"12Q", "100"}));
    // addText appends, so the filter is now "12" and keeps only 12Q. A filter of "2" alone would
    // have kept 21 instead.
    ui([] { CUIModelFoot::getInstance()->textModel()->addText("2"); });
    EXPECT_EQ(listed(), (std::vector<std::string>{"12Q"}));
    ui([] { CUIModelFoot::getInstance()->textModel()->clearText(); });
    EXPECT_EQ(listed().size(), 4u);
}

TEST_F(UiFootModels, filterSwitchOn_listsOnlyTheRecommendedAndAlternativeFeet_trailingNIgnored)
{
    // The names arrive here as a string vector, while the other tests publish one comma-separated
    // text. The model takes both forms.
    publish(kPossible, PARI::CVariant::StringVector{"1", "2", "3", "3N", "4", "5", "6"});
    publish(kRecommendation, std::string("3"));
    publish(kAlternatives, std::string("4, 5"));
    // Publishing a recommendation and alternatives does not narrow the list by itself; that takes
    // the switch.
    EXPECT_EQ(listed().size(), 7u);
    ui([] { CUIModelFoot::getInstance()->filterSwitch()->setValue(1.0f); });
    // 3N stays because it matches the recommended 3 once its trailing N is ignored. 1, 2 and 6 are
    // neither recommended nor alternatives.
    EXPECT_EQ(listed(), (std::vector<std::string>{"3", "3N", "4", "5"}));
    // The list follows the recommendation while the switch is on.
    publish(kAlternatives, std::string("6"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"3", "3N", "6"}));
}

TEST_F(UiFootModels, embroideryOnlyFoot_listedOnlyInEmbroidery_followsTheRunMode)
{
    const std::string only = CUIModelFoot::kEmbroideryOnlyFoot;
    publish(kPossible, std::string("1C, ") + only);
    // No mode message has been sent yet, so the special foot is left out although it is among the
    // possible names.
    EXPECT_EQ(listed(), (std::vector<std::string>{"1C"}));
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(
        CUIModelFoot::kRunModeEmbroidery, 0);
    // The list may be read only after the mode message has been delivered. The possible names are
    // not published again, so the change comes from the mode alone.
    settle();
    EXPECT_EQ(listed(), (std::vector<std::string>{"1C", only}));
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(0, 0);
    settle();
    EXPECT_EQ(listed(), (std::vector<std::string>{"1C"}));
    // The current mode is kept by the message class and not by the fixture, so it would outlive
    // this test without the reset.
    MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
}

TEST_F(UiFootModels, itemValues_markSuitabilityAndTheAttachedFoot_modelPressedWhileAttachedIsUnsuitable)
{
    publish(kPossible, std::string("1, 3, 4"));
    publish(kRecommendation, std::string("3"));
    publish(kName, std::string("1"));
    ui([] {
        CUIModelFoot* const model = CUIModelFoot::getInstance();
        // The value is the index of the attached foot in the sorted list, and the maximum is the
        // last index: 1 is at 0 among three feet.
        EXPECT_EQ(model->value(), 0.0f);
        EXPECT_EQ(model->maximum(), 2.0f);
        EXPECT_TRUE(model->isPressed());
        EXPECT_TRUE(model->isSelected());
        auto* one = static_cast<UIF::CUIFValueModel*>(model->itemModel(0.0f));
        auto* three = static_cast<UIF::CUIFValueModel*>(model->itemModel(1.0f));
        // An item's value tells suitability: 0 for a foot that is not recommended, 1 for the
        // recommended one, 2 for the recommended one while attached. An unsuitable attached foot
        // therefore shows only through isSelected.
        EXPECT_EQ(one->value(), 0.0f);
        EXPECT_TRUE(one->isSelected());
        EXPECT_EQ(three->value(), 1.0f);
        // Valid indexes run from 0 to 2; beyond them there is no item model.
        EXPECT_EQ(model->itemModel(3.0f), nullptr);
    });
    publish(kName, std::string("3"));
    ui([] {
        CUIModelFoot* const model = CUIModelFoot::getInstance();
        EXPECT_FALSE(model->isPressed());
        EXPECT_EQ(static_cast<UIF::CUIFValueModel*>(model->itemModel(1.0f))->value(), 2.0f);
    });
}

TEST_F(UiFootModels, choosingAnotherFoot_asksForIt_choosingTheAttachedOne_confirmsIt)
{
    // Owning the ids makes m_owner receive the requests for them, so take can return them in
    // order.
    own(kName);
    own(CUIModelFoot::kRecognizedId);
    publish(kPossible, std::string("1, 3"));
    publish(kName, std::string("1"));
    ui([] {
        CUIModelFoot* const model = CUIModelFoot::getInstance();
        // Index 1 is foot 3, which is not attached, so it is asked for by name. Index 0 is foot 1,
        // still the attached one because a request alone changes nothing, so it is confirmed
        // through kRecognizedId with false.
        model->setValue(1.0f);
        model->setValue(0.0f);
        // Outside the list: nothing asked.
        model->setValue(5.0f);
    });
    const std::vector<PARI::CParameterRef> requests = m_owner->take();
    // ASSERT stops the test here, since the lines below index into the vector.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->getId(), kName);
    EXPECT_EQ(requestText(requests[0]), "3");
    EXPECT_EQ(requests[1]->getId(), CUIModelFoot::kRecognizedId);
    EXPECT_EQ(requestText(requests[1]), "false");
}

TEST_F(UiFootModels, recommendation20_withOnly20NListed_showsItsPictureAndText20_selectedWhen20NAttached)
{
    addPicture("presser_foot_20N");
    UIF::setBitmapStreamFactory(&m_pictures);
    publish(kPossible, std::string("1, 20N"));
    publish(kRecommendation, std::string("20"));
    publish(kName, std::string("1"));
    ui([] {
        CUIModelFoot::CModelRecommendedFoot* const recommended = CUIModelFoot::getInstance()->getModelRecommendedFoot();
        // The recommended 20 is resolved to the listed 20N. Picture and help page go by the
        // resolved name, while the text stays as recommended.
        EXPECT_EQ(CUIModelFoot::getInstance()->recommendedFootName(), "20N");
        EXPECT_NE(recommended->bitmapProvider(), nullptr);
        EXPECT_STREQ(recommended->textProvider()->text(), "20");
        EXPECT_STREQ(recommended->helpPage(), "presser_foot_20N");
        EXPECT_FALSE(recommended->isSelected());
    });
    publish(kName, std::string("20N"));
    // Selection compares the attached foot with the resolved 20N, not with the published 20.
    ui([] { EXPECT_TRUE(CUIModelFoot::getInstance()->getModelRecommendedFoot()->isSelected()); });
}

TEST_F(UiFootModels, familyName_showsTheRecommendedFootAsAttached_notSelected)
{
    // The attached foot's picture has the prefix presser_foot_big_, the recommended foot's just
    // presser_foot_.
    addPicture("presser_foot_big_20");
    UIF::setBitmapStreamFactory(&m_pictures);
    publish(kPossible, std::string("1, 20"));
    publish(kRecommendation, std::string("20"));
    publish(kName, std::string("FAMILY_ZIGZAG"));
    ui([] {
        CUIModelFoot* const model = CUIModelFoot::getInstance();
        CUIModelFoot::CModelRealFoot* const real = model->getModelRealFoot();
        // A family name names no single foot, so the recommended 20 stands in for it in name, text
        // and picture.
        EXPECT_EQ(model->realFootName(), "20");
        EXPECT_STREQ(real->textProvider()->text(), "20");
        EXPECT_NE(real->bitmapProvider(), nullptr);
        EXPECT_FALSE(real->isSelected());
        EXPECT_FALSE(model->isSelected());
        // The family name is not in the list, which gives the index -1.
        EXPECT_EQ(model->value(), -1.0f);
    });
}

TEST_F(UiFootModels, attachedFootWithoutPicture_errorLine_andTheDefaultFootsPicture)
{
    // Only the default foot's picture exists, so the provider found below for foot 99 must be the
    // fallback. The text still says 99.
    addPicture(std::string("presser_foot_big_") + CUIModelFoot::kDefaultFoot);
    UIF::setBitmapStreamFactory(&m_pictures);
    publish(kName, std::string("99"));
    ui([] {
        CUIModelFoot::CModelRealFoot* const real = CUIModelFoot::getInstance()->getModelRealFoot();
        EXPECT_NE(real->bitmapProvider(), nullptr);
        EXPECT_STREQ(real->textProvider()->text(), "99");
    });
    EXPECT_EQ(m_recorder.countLines(TCSI::Channel::UICUtil, TCSI::kError, "Foot 'presser_foot_big_99' not found!"), 1u);
}

TEST_F(UiFootModels, selectRecommendedFoot_asksForTheResolvedName_confirmsWhenAttached_nothingWithoutOne)
{
    own(kName);
    own(CUIModelFoot::kRecognizedId);
    publish(kPossible, std::string("1, 20N"));
    ui([] {
        CUIModelFoot::getInstance();
        CUIModelFoot::CActionSelectRecommendedFoot action;
        action.run(0.0f);
    });
    // Without a recommendation the action asks nothing. Taking here also keeps the two later
    // requests apart from this step.
    EXPECT_TRUE(m_owner->take().empty());
    publish(kRecommendation, std::string("20"));
    ui([] { CUIModelFoot::CActionSelectRecommendedFoot().run(0.0f); });
    publish(kName, std::string("20N"));
    // The same action now meets 20N attached, so it confirms through kRecognizedId instead of
    // asking for the foot again.
    ui([] { CUIModelFoot::CActionSelectRecommendedFoot().run(0.0f); });
    const std::vector<PARI::CParameterRef> requests = m_owner->take();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requestText(requests[0]), "20N");
    EXPECT_EQ(requests[1]->getId(), CUIModelFoot::kRecognizedId);
}

TEST_F(UiFootModels, punchTool_onlyAnExactPunchOfPlateOrNeedle)
{
    struct SCase {
        const char* plate;
        const char* needle;
        bool punch;
    };
    // Either parameter is enough, but it must be exactly PUNCH: a longer name or lower case does
    // not count.
    const SCase cases[] = {
        {"STRAIGHT", "PUNCHX", false},
        {"STRAIGHT", "PUNCH", true},
        {"PUNCH", "80", true},
        {"punch", "80", false},
    };
    for (const SCase& one : cases) {
        SCOPED_TRACE(std::string(one.plate) + "/" + one.needle);
        publish(UICUtil::CUIModelIsPunchToolActive::kStitchPlateId, std::string(one.plate));
        publish(UICUtil::CUIModelIsPunchToolActive::kNeedleId, std::string(one.needle));
        ui([&] {
            UICUtil::CUIModelIsPunchToolActive* const model = UICUtil::CUIModelIsPunchToolActive::getInstance();
            EXPECT_EQ(model->isSelected(), one.punch);
            EXPECT_EQ(model->value(), one.punch ? 1.0f : 0.0f);
        });
    }
}

TEST_F(UiFootModels, modifiedPercentage_ofTheWayToTheLimitOnEachSide)
{
    struct SCase {
        float value;
        float percent;
    };
    // The percentage is the distance from the default over the distance to the limit on that side.
    // With default 50 and limits 0 and 100, 75 gives 25 / 50 = 50 percent and 25 gives -50.
    const SCase cases[] = {{75.0f, 50.0f}, {0.0f, -100.0f}, {50.0f, 0.0f}, {100.0f, 100.0f}, {25.0f, -50.0f}};
    ui([&] {
        auto* source = new UIF::CUIFDefaultValueModel;
        source->setMaximum(100.0f);
        source->setDefaultValue(50.0f);
        source->setValue(50.0f);
        UICUtil::CUIModelModifiedPercentage percentage(source, false);
        CObserver observer;
        percentage.addObserver(&observer);
        for (const SCase& one : cases) {
            SCOPED_TRACE(one.value);
            source->setValue(one.value);
            EXPECT_FLOAT_EQ(percentage.value(), one.percent);
        }
        // Each case differs from the value before it, starting from 50, so five cases give five
        // notices.
        EXPECT_EQ(observer.changes, 5);
        // The observer is a local that is destroyed before the percentage model, so it must be
        // taken off first.
        percentage.removeObserver(&observer);
        // A default at the upper limit leaves no way up.
        source->setDefaultValue(100.0f);
        // The source still holds 25 from the last case: (25 - 100) / 100 is -75 percent.
        EXPECT_EQ(UICUtil::CUIModelModifiedPercentage::percentage(*source), -75.0f);
    });
}

TEST_F(UiFootModels, modifiedPercentage_animated_countsFromZeroInStepsOf5Every50ms_thenAnimatesAgain)
{
    UIF::CUIFDefaultValueModel* source = nullptr;
    std::unique_ptr<UICUtil::CUIModelModifiedPercentage> percentage;
    ui([&] {
        source = new UIF::CUIFDefaultValueModel;
        source->setMaximum(100.0f);
        source->setValue(0.0f);
        percentage = std::make_unique<UICUtil::CUIModelModifiedPercentage>(source, true);
        source->setValue(12.0f);
        // The target moves at once, while the shown value waits for the clock to advance.
        EXPECT_EQ(percentage->target(), 12.0f);
        EXPECT_EQ(percentage->value(), 0.0f);
    });
    std::vector<float> shown;
    for (int step = 0; step < 4; ++step) {
        advance(UICUtil::CUIModelModifiedPercentage::kStepMs);
        ui([&] { shown.push_back(percentage->value()); });
    }
    // The third step would reach 15 but stops at the target 12, and a fourth changes nothing.
    EXPECT_EQ(shown, (std::vector<float>{5.0f, 10.0f, 12.0f, 12.0f}));
    ui([&] {
        EXPECT_FALSE(percentage->isAnimating());
        source->setValue(0.0f);
        EXPECT_TRUE(percentage->isAnimating());
        // The model is destroyed inside ui and in the middle of an animation, not at the end of
        // the test body on another thread.
        percentage.reset();
    });
}

TEST_F(UiFootModels, modifiedPercentage_withoutSource_asserts36)
{
    ui([] {
        UICUtil::CUIModelModifiedPercentage percentage(nullptr, true);
        EXPECT_EQ(percentage.value(), 0.0f);
    });
    // Making the model, reading it and destroying it raise the assertion once in all, and the
    // value is 0 even with animation asked for.
    EXPECT_EQ(assertionCount("CUIModelModifiedPercentage", 36), 1u);
}

}  // namespace
}  // namespace uiparamstest
