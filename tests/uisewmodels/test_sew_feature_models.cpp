// The sewing application's small models over its parameter adapters (length control, manual segments, presser-foot
// warning, stitch length) and the sewing error handler.
#include "UiParamsFixture.h"

#include "UICSew/CUICSewFeatureModels.h"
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
