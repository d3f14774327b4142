// The embroidery controller's models over a design of real stop layers: the stitch texts per layer and in total
// (real stitches in rhinestone layers), the layer widget's thread colour and text colour, the basting switch over
// parameter 366 and its change coming back, the resequencing switch, the tutorial switch and the remaining times.
#include "EbyControlFixture.h"

#include "UICEby/UICEbyEvents.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IUepMGR.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace ebyctltest {
namespace {

using UICEby::CUICEbyControl;
using ERegion = UICEby::CUICEbyControl::ERegion;

// One stop layer as a test writes it down; addDesign turns it into a CStopLayer. Rows are filled
// by position in braces, so the field order is part of the tables below.
struct SLayer {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    // "<stone" makes a rhinestone layer.
    const char* kind;
    // One entry per point in stitching order, jumps included: {0, 1, 0, 0} is 4 points but 3 real
    // stitches.
    std::vector<std::uint8_t> points;
};

// Answers the stitch pool's memory query with fixed numbers, a large budget and nothing used, so
// the tests do not depend on the memory of the machine they run on.
void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

// Requests to save the parameter settings, counted.
class CSaveCounter : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { ++count; }
    // Atomic because the receiver is made on the module's thread while the test reads the count
    // from its own.
    std::atomic<int> count{0};
};

class EbyModels : public EbyControlFixture {
protected:
    void SetUp() override
    {
        // The inherited m_ui and m_design are used below, so the base has to be set up first.
        EbyControlFixture::SetUp();
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        m_pool->setMemoryQuery(&plentyOfMemory);
        // This only registers the pool, and m_pool stays its owner. The manager on the next line
        // is handed over instead and ends through destroyInstance in TearDown.
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        runOn(m_ui, [this] {
            m_design->isReady();
            m_design->activate();
        });
    }
    // Ends the users before what they use: the control, then the design it shows, and the manager
    // and stitch pool last, after the base has taken down the rest.
    void TearDown() override
    {
        endControl();
        runOn(m_ui, [this] { m_design->terminate(); });
        // Drops values a test has stored, such as parameter 366 in the basting test, which could
        // otherwise reach the next test in the same process.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        EbyControlFixture::TearDown();
        UEPI::IUepMGR::destroyInstance();
        // The global pointer is cleared before the pool is deleted, so it never points at a freed
        // object.
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
    }
    // One design of these stop layers (points of kind 0 stitch, 1 jump), 1 mm apart.
    void addDesign(const std::vector<SLayer>& layers)
    {
        runOn(m_ui, [&] {
            auto* design = new UEPExp::CDesign(nullptr);
            // Declared outside the layer loop so that positions run on from layer to layer: with
            // kThreeLayers the first layer covers 0 to 40, the second 50 to 80 and the third 90 to
            // 110.
            float x = 0.0f;
            for (const SLayer& row : layers) {
                auto* layer = new UEPExp::CStopLayer();
                layer->setRed(row.red);
                layer->setGreen(row.green);
                layer->setBlue(row.blue);
                layer->setText3(row.kind);
                UEPExp::CStopLayer::CAppender appender(*layer);
                for (const std::uint8_t kind : row.points) {
                    appender.append(new UEPExp::CStitchCoord(x, 0.0f, kind));
                    x += 10.0f;
                }
                design->appendStopLayer(layer);
                // Kept by hand and added up over layers and over repeated calls. Jumps count too,
                // so kThreeLayers gives 5 + 4 + 3 = 12.
                m_design->stitchCount += static_cast<std::int32_t>(row.points.size());
            }
            m_design->getCombinedDesign()->addDesign(design, 0);
        });
    }
    // The stitch reached, as the module reports it.
    void reach(std::int32_t stitch)
    {
        // The layer index is sent as 0 even for a stitch in a later layer, so the models have to
        // find the layer from the stitch index: stitch 5 still has to show the second layer's
        // texts.
        onControl([stitch](CTestControl& control) {
            control.onStitchingStatus(UICEby::evUICEbyStitchingStatus(static_cast<std::uint32_t>(stitch), 0, 0, 0));
        });
    }
    std::string layerText() { return m_control->getModelLayerRemainingStitches()->text(); }
    std::string totalText() { return m_control->getModelTotalRemainingStitches()->text(); }

    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
};

// Layer 0: 5 stitches; layer 1: rhinestones, 4 points of which one a jump;
// layer 2: 3 stitches. 12 stitches, 11 of them real.
const std::vector<SLayer> kThreeLayers = {
    {100, 100, 250, "", {0, 0, 0, 0, 0}},
    {200, 200, 100, "<stone", {0, 1, 0, 0}},
    {10, 20, 30, "", {0, 0, 0}},
};

TEST_F(EbyModels, stitchTexts_countWithinTheLayer_andRealStitchesInARhinestoneLayer)
{
    addDesign(kThreeLayers);
    makeControl();
    struct SCase {
        std::int32_t stitch;
        const char* layer;
        const char* total;
        float value;
        float maximum;
    };
    // Stitch 8 is the last of the rhinestone layer, which starts at 5: 3 real stitches there, and
    // 5 + 3 = 8 of 11 in total. Stitch 6 is the jump, so both texts stay as at stitch 5. From
    // stitch 9 the layer is a plain one and the total counts points again, 10 of 12.
    const SCase cases[] = {
        {4, "5 / 5", "5 / 12", 4.0f, 5.0f},
        // The first stitch shows 1 in both texts.
        {0, "1 / 5", "1 / 12", 0.0f, 5.0f},
        // Rhinestones: real stitches from the layer's first one.
        {5, "1 / 3", "6 / 11", 0.0f, 4.0f},
        {6, "1 / 3", "6 / 11", 1.0f, 4.0f},
        {8, "3 / 3", "8 / 11", 3.0f, 4.0f},
        {9, "1 / 3", "10 / 12", 0.0f, 3.0f},
        {11, "3 / 3", "12 / 12", 2.0f, 3.0f},
    };
    for (const SCase& c : cases) {
        reach(c.stitch);
        EXPECT_EQ(layerText(), c.layer) << c.stitch;
        EXPECT_EQ(totalText(), c.total) << c.stitch;
        onControl([&](CTestControl& control) {
            // The layer's value is the zero-based offset in points, jumps included, even where the
            // text counts real stitches: stitch 8 gives 8 - 5 = 3 of 4 beside the text "3 / 3".
            EXPECT_EQ(control.getModelLayerRemainingStitches()->value(), c.value) << c.stitch;
            EXPECT_EQ(control.getModelLayerRemainingStitches()->maximum(), c.maximum) << c.stitch;
            // Unlike the layer's value, the total's is one-based, and its maximum stays at 12
            // points in rhinestone layers, where the text says 11.
            EXPECT_EQ(control.getModelTotalRemainingStitches()->value(), static_cast<float>(c.stitch + 1));
            EXPECT_EQ(control.getModelTotalRemainingStitches()->maximum(), 12.0f);
        });
    }
}

TEST_F(EbyModels, layerWidget_takesTheThreadColour_withWhiteTextOnDarkThreads_andBlackOnBrightOnes)
{
    addDesign(kThreeLayers);
    makeControl();
    struct SCase {
        std::int32_t stitch;
        bool fillUsed;
        std::uint32_t fill;
        std::uint32_t text;
    };
    // The two threads add up to 450 and 500, so the change from white to black text lies between
    // these sums. The fills are the layer colours in hexadecimal: 100, 100, 250 is 0x6464FA.
    const SCase cases[] = {
        // (100, 100, 250) adds up to 450: white.
        {0, true, 0x6464FA, 0xFFFFFF},
        // (200, 200, 100): black.
        {5, true, 0xC8C864, 0x000000},
        // No fill in use: neither fill nor text changes.
        {0, false, 0x010203, 0x0A0B0C},
    };
    for (const SCase& c : cases) {
        reach(c.stitch);
        onControl([&](CTestControl& control) {
            // A new widget for each case, so that colours set by the case before cannot pass for a
            // result of this one.
            auto widget = std::make_unique<UIF::CUIFPanel>(0, 0, 40, 20);
            for (const std::int32_t state : {0, 2}) {
                UIF::CUIFVisualAspect* const aspect = widget->visualAspect(state);
                // The starting fill and text colours differ from the colours the model would set,
                // which makes "left alone" distinguishable from "set" in the last case.
                aspect->fillColor().setRgbValue(0x010203);
                aspect->fillColor().setUsed(c.fillUsed);
                aspect->primaryText()->set(nullptr, {}, UIF::CUIFColor(0x0A, 0x0B, 0x0C, 0), nullptr);
            }
            control.getModelLayerRemainingStitches()->setAuxiliaryState(widget.get());
            for (const std::int32_t state : {0, 2}) {
                UIF::CUIFVisualAspect* const aspect = widget->visualAspect(state);
                // The mask drops the top byte and leaves red, green and blue to compare.
                EXPECT_EQ(aspect->fillColor().value() & 0xFFFFFFu, c.fill) << c.stitch << " state " << state;
                EXPECT_EQ(aspect->primaryText()->color().value() & 0xFFFFFFu, c.text) << c.stitch << " state " << state;
            }
        });
    }
}

TEST_F(EbyModels, bastingModel_requestsAndSaves366_andTheChangeThatComesBackAddsOrRemovesTheBasting)
{
    makeControl(false);
    auto saves = makeOn<CSaveCounter>(m_module);
    auto peer = makeOn<CParameterPeer>(m_module, std::vector<std::int32_t>{CUICEbyControl::kParamInsertBasting},
                                       std::vector<std::int32_t>{}, m_sentLock, m_sent);
    // Setting the model only sends the request and asks for a save; the basting itself follows
    // when the parameter's change is broadcast, which the test does by hand below.
    onControl([](CTestControl& control) { control.getModelAddBastingStitches()->setValue(0.0f); });
    EXPECT_EQ(takeSent(), Lines{"change 366=0"});
    EXPECT_EQ(saves->count, 1);
    // Nothing is queued until the change comes back.
    EXPECT_EQ(takeDroppedEvents(), Lines{});

    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender broadcaster;
    struct SCase {
        std::int32_t value;
        const char* event;
        float shown;
    };
    // Only 1 and 2 add basting; 0 and the unlisted 7 remove it. The model shows the parameter's
    // number as it is, even 7.
    const SCase cases[] = {
        {0, "evUICEbyRemoveBastingStitches", 0.0f},
        {1, "evUICEbyAddBastingStitches", 1.0f},
        {2, "evUICEbyAddBastingStitches", 2.0f},
        {7, "evUICEbyRemoveBastingStitches", 7.0f},
    };
    CNotificationCounter observer;
    // Registered after the setValue above, so the 4 notifications expected at the end are those of
    // the four broadcasts.
    onControl([&](CTestControl& control) { control.getModelAddBastingStitches()->addObserver(&observer); });
    for (const SCase& c : cases) {
        PARI::CParameterRef parameter(new PARI::CParameter(CUICEbyControl::kParamInsertBasting));
        parameter->setValue(new PARI::CVariant(c.value));
        // Stored before the broadcast, so that the value table already holds the new value when
        // the control hears of the change.
        PARI::CCurrentValueTable::getInstance().store(parameter);
        runOn(m_module, [&] { broadcaster.sendMsgPARParameterChanged(parameter); });
        EXPECT_EQ(takeDroppedEvents(), Lines{c.event}) << c.value;
        onControl([&](CTestControl& control) { EXPECT_EQ(control.getModelAddBastingStitches()->value(), c.shown); });
    }
    EXPECT_EQ(observer.count, 4);
    // The observer is a local object and has to be taken off the model before it goes out of
    // scope.
    onControl([&](CTestControl& control) { control.getModelAddBastingStitches()->removeObserver(&observer); });
    // Another parameter's change is not the model's.
    PARI::CParameterRef other(new PARI::CParameter(CUICEbyControl::kParamMonochrome));
    other->setValue(new PARI::CVariant(true));
    runOn(m_module, [&] { broadcaster.sendMsgPARParameterChanged(other); });
    EXPECT_EQ(takeDroppedEvents(), Lines{});
    // Both receivers are destroyed on the thread they were made on.
    destroyOn(m_module, peer);
    destroyOn(m_module, saves);
}

TEST_F(EbyModels, resequenceModel_followsTheDesign_andAStitchOutSendsTheStitchesAgain)
{
    // In stitching order the layers are red, green, red, with the second red in a design of its
    // own, so joining them reaches across designs.
    addDesign({{255, 0, 0, "", {0, 0}}, {0, 255, 0, "", {0, 0}}});
    addDesign({{255, 0, 0, "", {0, 0}}});
    makeControl();
    onControl([](CTestControl& control) {
        control.getCombinedDesign()->updateResequencePossible();
        EXPECT_EQ(control.getModelResequenceColorLayers()->value(), 0.0f);
    });
    const bool possible = m_design->isResequencePossible();
    // The two red layers can be joined.
    EXPECT_TRUE(possible);
    onControl([&](CTestControl& control) {
        EXPECT_EQ(control.getModelResequenceColorLayers()->isEnabled(), possible);
        control.getModelResequenceColorLayers()->setValue(1.0f);
    });
    // takeCalls empties the record, so each use counts only what was sent since the last one.
    const auto sends = [this] {
        const Lines calls = m_design->takeCalls();
        return std::count(calls.begin(), calls.end(), "send 0");
    };
    // Not stitching out: nothing is sent.
    EXPECT_EQ(sends(), 0);
    onControl([](CTestControl& control) {
        EXPECT_EQ(control.getModelResequenceColorLayers()->value(), 1.0f);
        // Marks the stitch-out region as active by hand, without running the chart. Switching the
        // model off now sends once, while switching it on before had sent nothing.
        control.active.insert(ERegion::stitchOut);
        control.getModelResequenceColorLayers()->setValue(0.0f);
        EXPECT_EQ(control.getModelResequenceColorLayers()->value(), 0.0f);
    });
    EXPECT_EQ(sends(), 1);
}

TEST_F(EbyModels, tutorialSetTwice_leavesItOff_andRemainingMinutesBelowOne_showUnderOneMinute)
{
    makeControl();
    onControl([](CTestControl& control) {
        // A second 1 ends with the tutorial off, so the model acts as a switch and does not simply
        // store the value. The pair of 1 and -1 ends off as well.
        control.getModelTutorialIsActive()->setValue(1.0f);
        control.getModelTutorialIsActive()->setValue(1.0f);
        EXPECT_FALSE(control.isTutorialActive());
        control.getModelTutorialIsActive()->setValue(1.0f);
        control.getModelTutorialIsActive()->setValue(-1.0f);
        EXPECT_FALSE(control.isTutorialActive());
    });
    struct SCase {
        std::int32_t minutes;
        const char* text;
    };
    // Zero and negative minutes share the text "<1 min.", and 61 stays in minutes instead of
    // turning into hours.
    for (const SCase& c : {SCase{3, "3 min."}, SCase{0, "<1 min."}, SCase{-2, "<1 min."}, SCase{61, "61 min."}}) {
        onControl([&](CTestControl& control) {
            control.setLayerRemainingMinutes(c.minutes);
            control.setTotalRemainingMinutes(c.minutes);
            EXPECT_EQ(control.getModelLayerRemainingStitchingTime()->text(), c.text);
            EXPECT_EQ(control.getModelTotalRemainingStitchingTime()->text(), c.text);
        });
    }
}

}  // namespace
}  // namespace ebyctltest
