// The sewing application's small models over its parameter adapters (length control, manual segments, presser-foot
// warning, stitch length) and the sewing error handler.
#include "UiParamsFixture.h"

#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewModelRecommendedPresserFootAlert.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/CUIParameters.h"
#include "SWCI/CMsgSWCException.h"

#include <mutex>
#include <string>
#include <vector>

namespace uiparamstest {
namespace {

using UICSew::CUICSewModelHasLengthControlFeature;
using UICSew::CUICSewModelIsManualSegmentFeatureActive;
using UICSew::CUICSewModelPresserFootWarning;
using UICSew::CUICSewModelStitchLength;
using UICSew::CUICSewModelStitchWidth;

// Notes the boxes asked for.
class CBoxNotes : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver {
public:
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_boxes.push_back(std::to_string(message.getBoxType()) + " " + message.getText());
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> taken;
        taken.swap(m_boxes);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_boxes;
};

class SewFeatureModels : public UiParamsFixture {
protected:
    void SetUp() override
    {
        UiParamsFixture::SetUp();
        ui([this] {
            m_parameters = std::make_unique<UICI::CUIParameters>();
            m_length = new CUICSewModelHasLengthControlFeature(m_parameters.get());
            m_manual = new CUICSewModelIsManualSegmentFeatureActive(m_parameters.get());
            m_warning = new CUICSewModelPresserFootWarning(m_parameters.get());
            m_stitchLength = new CUICSewModelStitchLength(m_parameters.get());
            m_width = new CUICSewModelStitchWidth(m_parameters.get());
            for (UICI::IUIThing* thing : things()) {
                thing->isReady();
            }
        });
    }
    void TearDown() override
    {
        ui([this] {
            for (UICI::IUIThing* thing : things()) {
                thing->terminate();
            }
            m_parameters.reset();
        });
        UiParamsFixture::TearDown();
    }
    std::vector<UICI::IUIThing*> things() { return {m_length, m_manual, m_warning, m_stitchLength, m_width}; }
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = -1.0f;
        ui([&] { value = model->value(); });
        return value;
    }

    std::unique_ptr<UICI::CUIParameters> m_parameters;
    CUICSewModelHasLengthControlFeature* m_length{nullptr};
    CUICSewModelIsManualSegmentFeatureActive* m_manual{nullptr};
    CUICSewModelPresserFootWarning* m_warning{nullptr};
    CUICSewModelStitchLength* m_stitchLength{nullptr};
    CUICSewModelStitchWidth* m_width{nullptr};
};

TEST_F(SewFeatureModels, lengthControl_isOneWhileTheModeHasAValue)
{
    EXPECT_EQ(valueOf(m_length), 0.0f);
    CObserver observer;
    ui([&] { m_length->addObserver(&observer); });
    publish(82, std::int32_t{2});
    EXPECT_EQ(valueOf(m_length), 1.0f);
    ui([&] { m_length->removeObserver(&observer); });
    EXPECT_GE(observer.changes, 1);
}

TEST_F(SewFeatureModels, manualSegments_twoWithTapering_setZeroHidesUntilEitherChanges)
{
    publish(61, true);
    EXPECT_EQ(valueOf(m_manual), 1.0f);
    publish(301, true);
    EXPECT_EQ(valueOf(m_manual), 2.0f);
    ui([this] { m_manual->setValue(1.0f); });
    EXPECT_EQ(valueOf(m_manual), 2.0f);
    ui([this] { m_manual->setValue(0.0f); });
    EXPECT_EQ(valueOf(m_manual), 0.0f);
    publish(301, false);
    EXPECT_EQ(valueOf(m_manual), 1.0f);
}

TEST_F(SewFeatureModels, presserFootWarning_levelsInTheirOrder)
{
    struct SCase {
        std::int32_t recognized;
        std::int32_t level;
        std::int32_t footFeed;
        std::int32_t feedOn;
        float expected;
    };
    const SCase cases[] = {
        // Upper feed on with a foot not made for it, whatever the recognition.
        {0, 1, 0, 1, 2.0f},
        {1, 0, 1, 1, 0.0f},
        // Recognised foot, upper feed off.
        {1, 1, 0, 0, 0.0f},
        {0, 1, 0, 0, 1.0f},
        {0, 0, 0, 0, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.recognized) + " " + std::to_string(c.level) + " " + std::to_string(c.footFeed) +
                     " " + std::to_string(c.feedOn));
        publish(369, c.recognized);
        publish(178, c.level);
        publish(357, c.footFeed);
        publish(325, c.feedOn);
        EXPECT_EQ(valueOf(m_warning), c.expected);
        ui([&] {
            EXPECT_EQ(m_warning->isPressed(), c.expected >= 2.0f);
            EXPECT_EQ(m_warning->isSelected(), c.expected == 1.0f);
        });
    }
}

TEST_F(SewFeatureModels, stitchLength_textToTheNearestFiveHundredths)
{
    struct SCase {
        float scale;
        float limit;
        const char* text;
    };
    const SCase cases[] = {
        {0.5f, 5.0f, "2.50"}, {0.5f, 1.0f, "2.50"}, {0.5f, 4.0f, "2.00"}, {0.123f, 5.0f, "0.60"}, {0.0f, 5.0f, "0.00"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        char text[20];
        CUICSewModelStitchLength::format(text, sizeof text, c.scale, c.limit);
        EXPECT_STREQ(text, c.text);
    }
    publish(new PARI::CParameter(227, new PARI::CVariant(1.0f), new PARI::CVariant(0.0f), new PARI::CVariant(5.0f)));
    publish(216, 0.5f);
    ui([this] {
        EXPECT_STREQ(m_stitchLength->textProvider()->text(), "2.50");
        EXPECT_EQ(CUICSewModelStitchLength::instance(), m_stitchLength);
    });
}

TEST_F(SewFeatureModels, stitchWidth_boundedByTheDisplayStep_textWithTheHalfWayCorrection)
{
    struct SCase {
        std::vector<double> foot;
        float scale;
        float step;
        float value;
        const char* text;
    };
    const SCase cases[] = {
        {{-4.5, 4.5}, 0.9f, 9.0f, 9.0f, "9.0"},    {{-4.5, 4.5}, 0.345f, 9.0f, 3.45f, "3.5"},
        {{-2.5, 2.5}, 0.9f, 5.5f, 5.5f, "5.5"},    {{-2.5, 2.5}, 0.2f, 5.5f, 2.0f, "2.0"},
        {{-6.0, 6.0}, 1.0f, 11.0f, 10.0f, "10.0"},
    };
    // The machine swings 10 mm.
    publish(new PARI::CParameter(196, new PARI::CVariant(0.0f), new PARI::CVariant(-5.0f), new PARI::CVariant(5.0f)));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        publish(359, PARI::CVariant::DoubleVector(c.foot));
        publish(215, c.scale);
        ui([&] {
            EXPECT_EQ(m_width->machineWidth(), 10.0f);
            EXPECT_EQ(m_width->scaleXModel()->value(), c.step);
            EXPECT_EQ(m_width->maximum(), c.step);
            EXPECT_NEAR(m_width->value(), c.value, 1e-5);
            EXPECT_STREQ(m_width->textProvider()->text(), c.text);
            m_width->setValue(1.0f);
            EXPECT_NEAR(m_width->value(), c.value, 1e-5);
        });
    }
    char text[20];
    CUICSewModelStitchWidth::format(text, sizeof text, 10.0f, 0.345f, 11.0f);
    EXPECT_STREQ(text, "3.5");
}

TEST_F(SewFeatureModels, recommendedFootAlert_statesAndFootText)
{
    using UICSew::CUICSewModelRecommendedPresserFootAlert;
    struct SCase {
        const char* label;
        bool regulator;
        const char* name;
        const char* recommendation;
        const char* alternatives;
        std::int32_t state;
        const char* text;
    };
    // Null texts: the parameter has no value.
    const SCase cases[] = {
        {"regulator foot", true, "7", "1C", nullptr, 0, ""},
        {"same foot", false, "1C", "1C", nullptr, 0, "1C"},
        {"trailing C", false, "1", "1C", nullptr, 0, "1"},
        {"trailing N dropped", false, "20N", "20", nullptr, 0, "20"},
        {"family name", false, "FAMILY_SATIN", "1", nullptr, 0, "1C"},
        {"no recommendation", false, "5", nullptr, nullptr, 0, "5"},
        {"alternative with blanks", false, "5", "1C", "3 ,  5 , 9", 1, "5"},
        {"toggled alternative", false, "5C", "1C", "3, 5", 1, "5C"},
        {"neither", false, "5", "1C", "3, 4", 2, "5"},
        {"no alternatives", false, "5", "1C", nullptr, 2, "5"},
        {"no name", false, nullptr, "1C", "5", 2, ""},
    };
    ui([] { CUICSewModelRecommendedPresserFootAlert::getInstance(); });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        publish(new PARI::CParameter(248, new PARI::CVariant(c.regulator)));
        for (const auto& [id, value] :
             {std::pair{350, c.name}, std::pair{217, c.recommendation}, std::pair{218, c.alternatives}}) {
            publish(new PARI::CParameter(static_cast<std::uint16_t>(id),
                                         value != nullptr ? new PARI::CVariant(value) : nullptr));
        }
        ui([&] {
            CUICSewModelRecommendedPresserFootAlert* const alert =
                CUICSewModelRecommendedPresserFootAlert::getInstance();
            EXPECT_EQ(alert->state(), c.state);
            EXPECT_STREQ(alert->textProvider()->text(), c.text);
            EXPECT_EQ(alert->isPressed(), c.state == 2);
            EXPECT_EQ(alert->isSelected(), c.state == 1);
        });
    }
    ui([] { CUICSewModelRecommendedPresserFootAlert::destroyInstance(); });
}

TEST_F(SewFeatureModels, stitchPlateAlert_whenNoOpeningTakesThePatternAtItsScale)
{
    using UICSew::CUICSewModelStitchPlateAlerted;
    struct SCase {
        std::vector<double> plate;
        bool alert;
    };
    // A 10 mm machine range at scale 0.7 (default 0.9): 9 mm needed.
    const SCase cases[] = {
        {{-2.0, 2.0, -5.0, 5.0}, false},
        {{-4.5, 4.5}, false},
        {{-4.0, 4.0, -2.0, 2.0}, true},
        {{}, true},
        {{-6.0}, true},
    };
    publish(new PARI::CParameter(196, new PARI::CVariant(0.0f), new PARI::CVariant(-5.0f), new PARI::CVariant(5.0f)));
    auto* const scale = new PARI::CParameter(215, new PARI::CVariant(0.9f));
    scale->setValue(new PARI::CVariant(0.7f));
    publish(scale);
    CObserver observer;
    ui([&] { CUICSewModelStitchPlateAlerted::getInstance()->addObserver(&observer); });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.plate.size());
        publish(349, PARI::CVariant::DoubleVector(c.plate));
        ui([&] { EXPECT_EQ(CUICSewModelStitchPlateAlerted::getInstance()->isPressed(), c.alert); });
    }
    ui([&] {
        CUICSewModelStitchPlateAlerted::getInstance()->removeObserver(&observer);
        CUICSewModelStitchPlateAlerted::destroyInstance();
    });
    EXPECT_EQ(observer.changes, 5);
}

TEST_F(SewFeatureModels, patternNumberAndDarning_selectedWhileTheirParameterIsSet)
{
    using UICSew::CUICSewModelHasPatternNumber;
    using UICSew::CUICSewModelIsDarningStitch;
    ui([] {
        EXPECT_EQ(CUICSewModelHasPatternNumber::getInstance()->value(), 0.0f);
        EXPECT_FALSE(CUICSewModelIsDarningStitch::getInstance()->isSelected());
    });
    publish(582, std::int32_t{12});
    publish(395, 3.0f);
    ui([] {
        EXPECT_EQ(CUICSewModelHasPatternNumber::getInstance()->value(), 1.0f);
        EXPECT_EQ(CUICSewModelIsDarningStitch::getInstance()->value(), 1.0f);
        CUICSewModelHasPatternNumber::destroyInstance();
        CUICSewModelIsDarningStitch::destroyInstance();
    });
}

TEST_F(SewFeatureModels, errorHandler_showsTheExceptionOnlyWhileTheWelcomeTextIsDebug)
{
    OMThread* const boxes = makeOwnerThread("Boxes", 12);
    auto notes = makeOn<CBoxNotes>(boxes);
    auto handler = makeOn<UICSew::CUICSewErrorHandler>(m_ui);
    const auto raise = [](const char* text) {
        SWCI::CMsgSWCException::CMsgSWCExceptionSender().sendMsgSWCException(text);
        settle();
    };
    raise("none");
    for (const char* welcome : {"DEBUG", "Debug"}) {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(259, new PARI::CVariant(welcome))));
        raise("boom");
    }
    EXPECT_EQ(notes->take(), std::vector<std::string>{"1 boom"});
    destroyOn(m_ui, handler);
    destroyOn(boxes, notes);
}

}  // namespace
}  // namespace uiparamstest
