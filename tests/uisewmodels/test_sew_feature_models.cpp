// The sewing application's small models over its parameter adapters (length control, manual segments, presser-foot
// warning, stitch length), the process-wide sewing models (changed attributes, plate alert, pattern number, darning),
// the length-control buttons, the presser-foot list and the sewing error handler.
#include "UiParamsFixture.h"

#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewModelFootList.h"
#include "UICSew/CUICSewModelRecommendedPresserFootAlert.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/CUIParameters.h"
#include "SWCI/CMsgSWCException.h"
#include "MACI/CMsgMACSystemModeChanged.h"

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
    // Runs on the thread the receiver was made on, while take is called from the test, hence the
    // lock. A box is noted as its type and text, for example "1 boom".
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_boxes.push_back(std::to_string(message.getBoxType()) + " " + message.getText());
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> taken;
        // The swap empties the notes under the lock, so a second take returns just the boxes that
        // came in between.
        taken.swap(m_boxes);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_boxes;
};

// Holds five models over one CUIParameters object and is the base of the more special fixtures
// below. The models are given a plain pointer to the parameters, so these are made first and
// dropped last.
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
                // All five models are constructed before the first of these calls, and the calls
                // come before a test body reads a value. The answer is not used.
                thing->isReady();
            }
        });
    }
    void TearDown() override
    {
        ui([this] {
            for (UICI::IUIThing* thing : things()) {
                // The fixture ends the models through terminate and does not delete them. Their
                // pointers must not be used afterwards, and the parameters go only once the models
                // are done.
                thing->terminate();
            }
            m_parameters.reset();
        });
        UiParamsFixture::TearDown();
    }
    // SetUp and TearDown both walk this list, so a model added to the fixture has to be entered
    // here to be readied and terminated.
    std::vector<UICI::IUIThing*> things() { return {m_length, m_manual, m_warning, m_stitchLength, m_width}; }
    float valueOf(UIF::CUIFValueModel* model)
    {
        // No test expects -1, so a value that was never read would show up as a failure.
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
    // The model answers whether parameter 82 has a value, not what it is: mode 2 still reads as 1.
    publish(82, std::int32_t{2});
    EXPECT_EQ(valueOf(m_length), 1.0f);
    // The observer is a local of this test, so it is removed while it still exists. The model
    // itself lives until TearDown.
    ui([&] { m_length->removeObserver(&observer); });
    EXPECT_GE(observer.changes, 1);
}

TEST_F(SewFeatureModels, manualSegments_twoWithTapering_setZeroHidesUntilEitherChanges)
{
    // Parameter 61 alone gives 1; with 301 also true the value becomes 2.
    publish(61, true);
    EXPECT_EQ(valueOf(m_manual), 1.0f);
    publish(301, true);
    EXPECT_EQ(valueOf(m_manual), 2.0f);
    ui([this] { m_manual->setValue(1.0f); });
    // Setting 1 has no effect. Of the values tried here, only 0 changes what the model shows.
    EXPECT_EQ(valueOf(m_manual), 2.0f);
    // Both parameters are still true at this point, so the 0 comes from the hiding and not from
    // their values.
    ui([this] { m_manual->setValue(0.0f); });
    EXPECT_EQ(valueOf(m_manual), 0.0f);
    publish(301, false);
    // The change of 301 ends the hiding, and 61, still true, counts again for 1.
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
    // The upper-feed check comes first: feed on with a foot not made for it gives 2. With the feed
    // off, an unrecognised foot gives 1, but only at level 1; at level 0 there is no warning.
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
        // The four values arrive one after another and the model may pass through other levels on
        // the way, so it is read only after the last.
        publish(369, c.recognized);
        publish(178, c.level);
        publish(357, c.footFeed);
        publish(325, c.feedOn);
        EXPECT_EQ(valueOf(m_warning), c.expected);
        ui([&] {
            // Level 2 shows as pressed and level 1 as selected, never both at once.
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
    // The text is the scale times the limit, rounded to 0.05: 0.123 x 5 = 0.615 becomes 0.60, and
    // 0.5 x 4 gives 2.00. A limit of 1 gives the same 2.50 as a limit of 5.
    const SCase cases[] = {
        {0.5f, 5.0f, "2.50"}, {0.5f, 1.0f, "2.50"}, {0.5f, 4.0f, "2.00"}, {0.123f, 5.0f, "0.60"}, {0.0f, 5.0f, "0.00"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        char text[20];
        CUICSewModelStitchLength::format(text, sizeof text, c.scale, c.limit);
        EXPECT_STREQ(text, c.text);
    }
    // The arguments after the id are the default, the lower and the upper bound. With 216 as the
    // scale this must show the same 2.50 as the first case above.
    publish(new PARI::CParameter(227, new PARI::CVariant(1.0f), new PARI::CVariant(0.0f), new PARI::CVariant(5.0f)));
    publish(216, 0.5f);
    ui([this] {
        EXPECT_STREQ(m_stitchLength->textProvider()->text(), "2.50");
        // instance() returns the model that SetUp made.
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
    // The width is the scale times the machine's 10 mm, but at most the display step that goes
    // with the foot. For the 5 mm foot the step is 5.5, so scale 0.9 gives 5.5 instead of 9, while
    // 0.2 gives 2.0. A width of 3.45, half way between two tenths, is shown as 3.5.
    const SCase cases[] = {
        {{-4.5, 4.5}, 0.9f, 9.0f, 9.0f, "9.0"},    {{-4.5, 4.5}, 0.345f, 9.0f, 3.45f, "3.5"},
        {{-2.5, 2.5}, 0.9f, 5.5f, 5.5f, "5.5"},    {{-2.5, 2.5}, 0.2f, 5.5f, 2.0f, "2.0"},
        {{-6.0, 6.0}, 1.0f, 11.0f, 10.0f, "10.0"},
    };
    // The machine swings 10 mm.
    publish(new PARI::CParameter(196, new PARI::CVariant(0.0f), new PARI::CVariant(-5.0f), new PARI::CVariant(5.0f)));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The foot's two numbers are its left and right edge, so -4.5 and 4.5 make an opening of 9
        // mm.
        publish(359, PARI::CVariant::DoubleVector(c.foot));
        publish(215, c.scale);
        ui([&] {
            EXPECT_EQ(m_width->machineWidth(), 10.0f);
            EXPECT_EQ(m_width->scaleXModel()->value(), c.step);
            EXPECT_EQ(m_width->maximum(), c.step);
            // The product of two floats need not hit the decimal value exactly, hence the
            // tolerance; the step is compared exactly.
            EXPECT_NEAR(m_width->value(), c.value, 1e-5);
            EXPECT_STREQ(m_width->textProvider()->text(), c.text);
            // Setting a value leaves the width as it was, since it keeps following the scale
            // parameter.
            m_width->setValue(1.0f);
            EXPECT_NEAR(m_width->value(), c.value, 1e-5);
        });
    }
    char text[20];
    // The half-way correction does not depend on the step: 3.45 is shown as 3.5 under a step of 11
    // as well.
    CUICSewModelStitchWidth::format(text, sizeof text, 10.0f, 0.345f, 11.0f);
    EXPECT_STREQ(text, "3.5");
}

TEST_F(SewFeatureModels, recommendedFootAlert_statesAndFootText)
{
    using UICSew::CUICSewModelRecommendedPresserFootAlert;
    // State 0 means nothing to warn about, 1 that the attached foot is one of the alternatives, 2
    // that it is neither recommended nor an alternative. Names are matched loosely: 1 equals 1C,
    // 20N equals 20, and blanks in the alternatives are skipped. With the regulator foot (248
    // true) the state is 0 and the text empty, whatever the names say.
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
    // The alert is made before the first value, so every case tests that it follows its parameters
    // and not just that it reads them when made.
    ui([] { CUICSewModelRecommendedPresserFootAlert::getInstance(); });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        // All four parameters are published in each case, so nothing from the case before can
        // decide the state.
        publish(new PARI::CParameter(248, new PARI::CVariant(c.regulator)));
        for (const auto& [id, value] :
             {std::pair{350, c.name}, std::pair{217, c.recommendation}, std::pair{218, c.alternatives}}) {
            // A null text becomes a parameter without a value, which is not the same as one
            // holding an empty text.
            publish(new PARI::CParameter(static_cast<std::uint16_t>(id),
                                         value != nullptr ? new PARI::CVariant(value) : nullptr));
        }
        ui([&] {
            CUICSewModelRecommendedPresserFootAlert* const alert =
                CUICSewModelRecommendedPresserFootAlert::getInstance();
            EXPECT_EQ(alert->state(), c.state);
            EXPECT_STREQ(alert->textProvider()->text(), c.text);
            // The two flags split the states: 2 is pressed, 1 is selected, and 0 is neither.
            EXPECT_EQ(alert->isPressed(), c.state == 2);
            EXPECT_EQ(alert->isSelected(), c.state == 1);
        });
    }
    // The base fixture does not know this singleton, so the test that made it destroys it.
    ui([] { CUICSewModelRecommendedPresserFootAlert::destroyInstance(); });
}

TEST_F(SewFeatureModels, stitchPlateAlert_whenNoOpeningTakesThePatternAtItsScale)
{
    using UICSew::CUICSewModelStitchPlateAlerted;
    // The plate's numbers are read in pairs, each the left and right edge of one opening. In the
    // first case the second opening, 10 mm wide, is enough. In the third, 8 and 4 mm are both too
    // narrow. An empty list or a single number makes no opening and so alerts.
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
    // The current scale is set apart from the default on purpose. At 0.7 only 7 mm would be needed
    // and the 8 mm opening would pass, so the alert in the third case shows that the default 0.9
    // counts.
    scale->setValue(new PARI::CVariant(0.7f));
    publish(scale);
    CObserver observer;
    // The observer is added after the machine range and the scale are published, so just the
    // plates are counted below.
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
    // Five plates give five notices, although the answer changes just once among them. A notice
    // means that an input arrived, not that the alert turned.
    EXPECT_EQ(observer.changes, 5);
}

TEST_F(SewFeatureModels, patternNumberAndDarning_selectedWhileTheirParameterIsSet)
{
    using UICSew::CUICSewModelHasPatternNumber;
    using UICSew::CUICSewModelIsDarningStitch;
    // Both models are made before their parameters have a value and must pick up the later
    // publishes.
    ui([] {
        EXPECT_EQ(CUICSewModelHasPatternNumber::getInstance()->value(), 0.0f);
        EXPECT_FALSE(CUICSewModelIsDarningStitch::getInstance()->isSelected());
    });
    publish(582, std::int32_t{12});
    publish(395, 3.0f);
    ui([] {
        // The number 12 and the darning value 3 both read as 1, because the models answer yes or
        // no.
        EXPECT_EQ(CUICSewModelHasPatternNumber::getInstance()->value(), 1.0f);
        EXPECT_EQ(CUICSewModelIsDarningStitch::getInstance()->value(), 1.0f);
        CUICSewModelHasPatternNumber::destroyInstance();
        CUICSewModelIsDarningStitch::destroyInstance();
    });
}

// A parameter whose DEFAULT is `standard` and whose TEMP is `current`.
template <typename T> PARI::CParameter* changed(std::int32_t id, T standard, T current)
{
    // The constructor takes the default and setValue lays the current value over it. The
    // comparisons below need both; a parameter made without a default takes no part in them.
    auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(standard));
    parameter->setValue(new PARI::CVariant(current));
    return parameter;
}

// Adds the changed-attributes model, which is made by the first getInstance in a test. Tests that
// send a system mode rely on the reset in TearDown.
class SewAttributesChanged : public SewFeatureModels {
protected:
    void TearDown() override
    {
        // The singleton is destroyed before the base fixture takes away what ui and the models
        // rest on.
        ui([] { UICSew::CUICSewModelAttributesChanged::destroyInstance(); });
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        SewFeatureModels::TearDown();
    }
    bool selected()
    {
        bool answer = false;
        ui([&] { answer = UICSew::CUICSewModelAttributesChanged::getInstance()->isSelected(); });
        return answer;
    }
    // Forgets every value (the model reads the store on each request).
    static void forget() { PARI::CCurrentValueTable::getInstance().releaseAll(); }
};

TEST_F(SewAttributesChanged, eachStitchSettingCountsByItsOwnComparison)
{
    struct SCase {
        const char* label;
        // A plain function pointer, so the lambdas below capture nothing. Each parameter is made
        // just when its case runs, because publish is handed the raw pointer.
        PARI::CParameter* (*make)();
        bool selected;
    };
    // Numbers count as changed only beyond a small tolerance: 5.50005 is 0.00005 from 5.5 and does
    // not count, while 5.5003 is 0.0003 away and does. Pressure has a coarser limit while nobody
    // serves it, so 3 above the default passes and 6 above counts.
    const SCase cases[] = {
        {"plate width within a ten-thousandth", [] { return changed(67, 5.5f, 5.50005f); }, false},
        {"plate width beyond", [] { return changed(67, 5.5f, 5.5003f); }, true},
        {"plate name", [] { return changed(525, std::string("A"), std::string("B")); }, true},
        {"same needle name", [] { return changed(534, std::string("80"), std::string("80")); }, false},
        {"needle name", [] { return changed(534, std::string("80"), std::string("90")); }, true},
        {"permanent reverse", [] { return changed(226, false, true); }, true},
        {"sibling index", [] { return changed(562, std::int32_t{0}, std::int32_t{1}); }, true},
        {"triple stitch", [] { return changed(732, std::int32_t{0}, std::int32_t{1}); }, true},
        {"back stepping", [] { return changed(319, true, false); }, true},
        {"balance x", [] { return changed(12, 0.0f, 0.001f); }, true},
        {"balance y within", [] { return changed(13, 0.0f, 0.00005f); }, false},
        {"pressure 3 above, nobody serves it", [] { return changed(160, std::int32_t{4}, std::int32_t{7}); }, false},
        {"pressure 6 above, nobody serves it", [] { return changed(160, std::int32_t{4}, std::int32_t{10}); }, true},
        {"needle width", [] { return changed(65, 0.7f, 0.8f); }, true},
        {"thread tension", [] { return changed(14, 4.0f, 4.5f); }, true},
        {"mirror horizontal", [] { return changed(34, false, true); }, true},
        {"mirror vertical", [] { return changed(37, false, true); }, true},
        {"elongation", [] { return changed(183, std::int32_t{1}, std::int32_t{2}); }, true},
        {"skip stitches", [] { return changed(213, std::int32_t{0}, std::int32_t{1}); }, true},
        {"cutting space", [] { return changed(128, 1.0f, 1.5f); }, true},
        {"securing stitches", [] { return changed(56, false, true); }, true},
        {"elongation size", [] { return changed(520, 1.0f, 1.2f); }, true},
        {"density", [] { return changed(521, 0.4f, 0.3f); }, true},
        {"needle offset", [] { return changed(214, 0.0f, 0.2f); }, true},
        {"a value without a default is not compared",
         [] {
             // Parameter 12 does count in the balance x case above. Here it has a current value
             // but no default, so there is nothing to compare it with.
             auto* parameter = new PARI::CParameter(12);
             parameter->setValue(new PARI::CVariant(0.3f));
             return parameter;
         },
         false},
        {"the stitch-regulator settings only notify", [] { return changed(102, false, true); }, false},
        {"the pattern repeat count without a mode", [] { return changed(23, std::int32_t{1}, std::int32_t{3}); },
         false},
    };
    CObserver observer;
    ui([&] { UICSew::CUICSewModelAttributesChanged::getInstance()->addObserver(&observer); });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the values of earlier cases would still stand, and one changed setting
        // would keep the model selected through the cases that expect false.
        forget();
        const int before = observer.changes;
        publish(c.make());
        EXPECT_EQ(selected(), c.selected);
        // One notice follows each publish, also where the setting does not count, so observers
        // have to ask for the state themselves.
        EXPECT_EQ(observer.changes, before + 1);
    }
    ui([&] { UICSew::CUICSewModelAttributesChanged::getInstance()->removeObserver(&observer); });
}

TEST_F(SewAttributesChanged, pressureThreeAboveItsDefault_countsOnlyWhileSomeoneServesIt)
{
    publish(changed(160, std::int32_t{4}, std::int32_t{7}));
    EXPECT_FALSE(selected());
    // Nothing is published again here. That 160 is now served is enough to turn the answer, as the
    // pressure of 7 against 4 is judged anew on each request.
    own(160);
    EXPECT_TRUE(selected());
}

TEST_F(SewAttributesChanged, userSettingsAndRepeatCounts_followTheMode_securingStitchesNotInTheRegulatorSubModes)
{
    constexpr std::int32_t kCombination = 81;
    // The user settings do not count while parameter 81 has no value. They count once it is false
    // and stop again when it is true.
    publish(585, true);
    EXPECT_FALSE(selected());
    publish(kCombination, false);
    EXPECT_TRUE(selected());
    publish(kCombination, true);
    EXPECT_FALSE(selected());
    // Parameter 22 is the repeat count that matters in combination mode. 585 is still true but
    // does not count there, so this change alone selects the model.
    publish(changed(22, std::int32_t{1}, std::int32_t{2}));
    EXPECT_TRUE(selected());
    publish(changed(23, std::int32_t{1}, std::int32_t{3}));
    // Switching 585 off keeps the user settings from selecting the model once the combination mode
    // ends.
    publish(585, false);
    publish(kCombination, false);
    // The single pattern's count now; the combination's no longer.
    EXPECT_TRUE(selected());
    publish(23, std::int32_t{1});
    // Parameter 22 still differs from its default, 2 against 1, but outside the combination mode
    // it has no say.
    EXPECT_FALSE(selected());

    publish(changed(56, false, true));
    // The changed securing stitches stay published throughout. Only the sub-mode differs: they
    // count in 0 but not in 5 and 6.
    for (const auto& [subMode, counted] : {std::pair{0, true}, std::pair{5, false}, std::pair{6, false}}) {
        SCOPED_TRACE(subMode);
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(0, subMode);
        // The mode travels as a message, so it has to be delivered before the model is asked.
        settle();
        EXPECT_EQ(selected(), counted);
    }
}

TEST_F(SewAttributesChanged, isMadeWithTheRecommendedFootAlert_andTakesItAlong)
{
    using UICSew::CUICSewModelRecommendedPresserFootAlert;
    ui([] {
        UICSew::CUICSewModelAttributesChanged* const model = UICSew::CUICSewModelAttributesChanged::getInstance();
        ASSERT_NE(model->footAlert(), nullptr);
        // Making the attributes model also makes the alert, and getInstance hands out that same
        // object rather than a second one.
        EXPECT_EQ(model->footAlert(), CUICSewModelRecommendedPresserFootAlert::getInstance());
    });
    // The alert follows its parameters from then on.
    publish(new PARI::CParameter(350, new PARI::CVariant("5")));
    publish(new PARI::CParameter(217, new PARI::CVariant("1C")));
    ui([] {
        // Foot 5 is neither the recommended 1C nor an alternative, as none are published, which is
        // the alert state.
        EXPECT_EQ(UICSew::CUICSewModelAttributesChanged::getInstance()->footAlert()->state(),
                  CUICSewModelRecommendedPresserFootAlert::kAlert);
        UICSew::CUICSewModelAttributesChanged::destroyInstance();
        // A new alert is made on the next demand, from the values as they are.
        EXPECT_EQ(CUICSewModelRecommendedPresserFootAlert::getInstance()->footText(), std::string("5"));
        // This alert was made on its own and no attributes model takes it along any more, so
        // TearDown would not remove it.
        CUICSewModelRecommendedPresserFootAlert::destroyInstance();
    });
}

// Holds one button model for each code from 0 to 6, beside the models of the base fixture.
class SewLengthControlMode : public SewFeatureModels {
protected:
    void SetUp() override
    {
        SewFeatureModels::SetUp();
        ui([this] {
            // The models are added in code order, so a model's index in m_modes is its code. The
            // strings below and the lookup by code depend on this.
            for (std::int32_t code = 0; code <= 6; ++code) {
                m_modes.push_back(new UICSew::CUICSewModelLengthControlMode(code));
                // The fixture keeps its own reference to each model and gives it back through
                // release in TearDown.
                m_modes.back()->retain();
            }
        });
    }
    void TearDown() override
    {
        ui([this] {
            for (UICSew::CUICSewModelLengthControlMode* mode : m_modes) {
                mode->release();
            }
            m_modes.clear();
        });
        SewFeatureModels::TearDown();
    }
    // One character per code 0..6: "1" selected, "0" not.
    std::string selectedCodes()
    {
        std::string answer;
        ui([&] {
            for (UICSew::CUICSewModelLengthControlMode* mode : m_modes) {
                answer += mode->isSelected() ? '1' : '0';
                // Checked on each reading, so every test that asks for the selected codes also
                // proves that value and selection agree.
                EXPECT_EQ(mode->value(), mode->isSelected() ? 1.0f : 0.0f);
            }
        });
        return answer;
    }
    // Has the same layout as selectedCodes: the character at position n belongs to code n.
    std::string enabledCodes()
    {
        std::string answer;
        ui([&] {
            for (UICSew::CUICSewModelLengthControlMode* mode : m_modes) {
                answer += mode->isEnabled() ? '1' : '0';
            }
        });
        return answer;
    }
    std::vector<UICSew::CUICSewModelLengthControlMode*> m_modes;
};

TEST_F(SewLengthControlMode, selectedCodeByTheMode_code6WhileAnyFeatureApplies_code5PressedAtThree)
{
    struct SCase {
        std::int32_t mode;
        const char* selected;
    };
    // Read by position, mode 2 selects codes 3, 5 and 6, and mode 3 selects 4, 5 and 6. Modes 1
    // and 7 share code 1, modes 5 and 6 share code 0. Modes 0 and 8 have no button of their own
    // and leave just code 6.
    const SCase cases[] = {
        {1, "0100001"}, {7, "0100001"}, {2, "0001011"}, {3, "0000111"}, {4, "0010001"},
        {5, "1000001"}, {6, "1000001"}, {0, "0000001"}, {8, "0000001"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        publish(82, c.mode);
        EXPECT_EQ(selectedCodes(), c.selected);
        ui([&] {
            for (UICSew::CUICSewModelLengthControlMode* mode : m_modes) {
                // Code 5 is selected in modes 2 and 3 alike; the pressed state tells the two
                // apart.
                EXPECT_EQ(mode->isPressed(), mode->code() == 5 && c.mode == 3) << mode->code();
            }
        });
    }
    // The values are dropped from the table without a publish, and the models still answer anew,
    // so they look the values up when asked.
    PARI::CCurrentValueTable::getInstance().releaseAll();
    EXPECT_EQ(selectedCodes(), "0000000");
    // The value is false and still lights code 6: a feature applies as soon as its parameter has a
    // value.
    publish(61, false);
    EXPECT_EQ(selectedCodes(), "0000001");
}

TEST_F(SewLengthControlMode, enabledByTheFeaturesThatApply_noneInCombinationMode)
{
    EXPECT_EQ(enabledCodes(), "0000000");
    publish(123, false);
    // Parameter 123 enables codes 3 to 5 by having a value, even though it is false. Code 6 needs
    // more than that and follows with 82 in the next step.
    EXPECT_EQ(enabledCodes(), "0001110");
    publish(82, std::int32_t{2});
    EXPECT_EQ(enabledCodes(), "0001111");
    publish(61, false);
    // Parameter 61 brings in the remaining codes 0 to 2.
    EXPECT_EQ(enabledCodes(), "1111111");
    publish(81, false);
    // A false 81 changes nothing, so unlike the features above it is this parameter's value that
    // matters.
    EXPECT_EQ(enabledCodes(), "1111111");
    publish(81, true);
    EXPECT_EQ(enabledCodes(), "0000000");
    // The last character is code 6, which loses its selection in combination mode too, although
    // its features still have values.
    EXPECT_EQ(selectedCodes().back(), '0');
}

TEST_F(SewLengthControlMode, settingAValue_asksForTheCodesChange)
{
    // All four ids are owned, so a request to the wrong parameter would show up in the lists below
    // and not get lost.
    for (const std::int32_t id : {314, 122, 61, 123}) {
        own(id);
    }
    const auto requests = [this](std::int32_t code) {
        // The value passed is 0 for every code, so what is asked for depends on the code and the
        // parameters, not on the number set.
        ui([&] { m_modes[static_cast<std::size_t>(code)]->setValue(0.0f); });
        // The requests have to reach the owner before they are taken, and taking them leaves the
        // next call with an empty list.
        settle();
        std::vector<std::string> texts;
        for (const PARI::CParameterRef& request : m_owner->take()) {
            texts.push_back(std::to_string(request->getId()) + "=" + requestText(request));
        }
        return texts;
    };
    using Texts = std::vector<std::string>;
    // Without the length counter the length measurement is switched.
    EXPECT_EQ(requests(0), Texts{"122=true"});
    EXPECT_EQ(requests(1), Texts{"122=false"});
    publish(314, true);
    // With 314 present, codes 0 and 1 both switch it off and leave 122 alone.
    EXPECT_EQ(requests(0), Texts{"314=false"});
    EXPECT_EQ(requests(1), Texts{"314=false"});
    EXPECT_EQ(requests(2), Texts{"61=true"});
    EXPECT_EQ(requests(3), Texts{"123=true"});
    EXPECT_EQ(requests(4), Texts{"123=false"});
    // Codes 3 and 4 ask for a fixed true or false, while code 5 toggles: 123 has no value yet, so
    // it asks for true, and for false once true is published.
    EXPECT_EQ(requests(5), Texts{"123=true"});
    publish(123, true);
    EXPECT_EQ(requests(5), Texts{"123=false"});
    // Code 6 only displays, so setting it asks for nothing.
    EXPECT_EQ(requests(6), Texts{});
}

// Adds the foot list, which is made without the CUIParameters object. It has the same life as the
// other models: isReady after construction, terminate before the base TearDown.
class SewFootList : public SewFeatureModels {
protected:
    void SetUp() override
    {
        SewFeatureModels::SetUp();
        ui([this] {
            m_list = new UICSew::CUICSewModelFootList;
            m_list->isReady();
        });
    }
    void TearDown() override
    {
        ui([this] { m_list->terminate(); });
        SewFeatureModels::TearDown();
    }
    std::string helpPage()
    {
        std::string page;
        // The page is copied into a string inside ui, so the test does not hold on to text that
        // belongs to the model.
        ui([&] { page = m_list->helpModel()->helpPage(); });
        return page;
    }
    UICSew::CUICSewModelFootList* m_list{nullptr};
};

// Notes which of two models told it first.
class COrderNotes : public UIF::CUIFModelCB {
public:
    // Both observers write to one shared string, so the order of the marks is the order of the
    // calls.
    COrderNotes(std::string& notes, char mark) : m_notes(notes), m_mark(mark) {}
    void modelChanged() override { m_notes += m_mark; }

private:
    std::string& m_notes;
    char m_mark;
};

TEST_F(SewFootList, theAlternativeFeet_withTheirPicturesAndHelpPages_choosingAsksForTheFoot)
{
    own(UICSew::CUICSewModelFootList::kChosenFootId);
    std::string order;
    COrderNotes help(order, 'h');
    COrderNotes list(order, 'l');
    ui([&] {
        m_list->helpModel()->addObserver(&help);
        m_list->addObserver(&list);
    });
    publish(new PARI::CParameter(218, new PARI::CVariant("1C, 26")));
    publish(new PARI::CParameter(234, new PARI::CVariant("26")));
    // Each of the two publishes tells the help model first and the list second. An observer of the
    // list thus finds the help model already told.
    EXPECT_EQ(order, "hlhl");
    ui([&] {
        EXPECT_EQ(m_list->minimum(), 0.0f);
        EXPECT_EQ(m_list->maximum(), 1.0f);
        // The index of the published foot 26 among "1C, 26" is 1, which is also the last index.
        EXPECT_EQ(m_list->value(), 1.0f);
        ASSERT_NE(m_list->itemModel(0.0f), nullptr);
        EXPECT_STREQ(m_list->itemModel(0.0f)->helpPage(), "presser_foot_1C");
        EXPECT_EQ(m_list->itemModel(2.0f), nullptr);
        m_list->helpModel()->removeObserver(&help);
        m_list->removeObserver(&list);
    });
    // No foot chosen yet through the list: no page.
    EXPECT_EQ(helpPage(), "");
    // Choosing sets the help page and sends the request. Parameter 234 is not published again, so
    // the page follows the choice made through the list.
    ui([&] { m_list->setValue(0.0f); });
    settle();
    EXPECT_EQ(helpPage(), "presser_foot_1C");
    const std::vector<PARI::CParameterRef> requests = m_owner->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requestText(requests.front()), "1C");
    ui([&] { m_list->setValue(1.0f); });
    EXPECT_EQ(helpPage(), "presser_foot_26");
    // An index outside the list clears the page instead of keeping the last one.
    ui([&] { m_list->setValue(5.0f); });
    EXPECT_EQ(helpPage(), "");
}

TEST_F(SewFeatureModels, errorHandler_showsTheExceptionOnlyWhileTheWelcomeTextIsDebug)
{
    // The boxes are noted on a thread of their own, while the error handler is made on the window
    // thread.
    OMThread* const boxes = makeOwnerThread("Boxes", 12);
    auto notes = makeOn<CBoxNotes>(boxes);
    auto handler = makeOn<UICSew::CUICSewErrorHandler>(m_ui);
    const auto raise = [](const char* text) {
        SWCI::CMsgSWCException::CMsgSWCExceptionSender().sendMsgSWCException(text);
        settle();
    };
    // Parameter 259 has no value yet, so this exception must not bring up a box.
    raise("none");
    for (const char* welcome : {"DEBUG", "Debug"}) {
        // The value goes straight into the table without a publish, so the handler has to find it
        // there when the exception arrives.
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(259, new PARI::CVariant(welcome))));
        raise("boom");
    }
    // Three exceptions give one box. Just one of the two spellings opens it, and the leading 1 is
    // the box type.
    EXPECT_EQ(notes->take(), std::vector<std::string>{"1 boom"});
    // Each object is destroyed on the thread it was made on, the handler before the receiver of
    // its boxes, and both before the fixture ends.
    destroyOn(m_ui, handler);
    destroyOn(boxes, notes);
}

}  // namespace
}  // namespace uiparamstest
