// The machine-state models: the parameter tracker's tracks, range and labels, the observables list with its filter and line rules, the needle pointer, the key-state model and the selected-entry model.
#include "support/MessageThreadsFixture.h"

#include "UICUtil/CUIModelKeyState.h"
#include "UICUtil/CUIModelMaindriveRunning.h"
#include "UICUtil/CUIModelObservables.h"
#include "UICUtil/CUIModelPointer.h"
#include "UICUtil/CUIParamTracker.h"
#include "UICUtil/CUISelectedPresentationModel.h"

#include "BTI/ITypedWriter.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/CObservablesAdmin.h"
#include "TCSI/CObservableReactive.h"
#include "TCSI/CObservableValue.h"
#include "TCSI/ModuleChannels.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"
#include "USSI/CMsgUSSSet.h"
#include "VFM/CKeyCodeMap.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace popupstest {
namespace {

using Lines = std::vector<std::string>;
using UICUtil::CUIParamTracker;

constexpr std::int32_t kSpeedTrack = 484;  // TR_UMS_SPEED
constexpr std::int32_t kBrakeTrack = 485;  // TR_UMS_BRAKE

// The count is atomic because the tracker notifies on the window thread while the tests read it
// directly from their own.
class CCountingObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    std::atomic<int> changes{0};
};

class MachineStateModels : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_window = makeOwnerThread("WinThread", 30);
    }
    void TearDown() override
    {
        // The table is one shared instance, so it is emptied here to keep the values broadcast by
        // one test from reaching the next.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    // Does not settle, so several parameters can be sent in a row. Callers settle() before they
    // look at the tracker.
    static void broadcast(std::int32_t id, std::vector<double> values)
    {
        auto* parameter = new PARI::CParameter(id, new PARI::CVariant(std::move(values)));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
    }
    static std::size_t indexOf(const CUIParamTracker& tracker, std::int32_t id)
    {
        for (std::size_t i = 0; i < tracker.trackCount(); ++i) {
            if (tracker.track(i)->id() == id) {
                return i;
            }
        }
        // An unknown id gives trackCount(), one past the last index. Passed on to setValue(), such
        // an index toggles nothing.
        return tracker.trackCount();
    }

    OMThread* m_window{nullptr};
};

TEST_F(MachineStateModels, tracker_hasTheTracePrefixedVectorParameters_inIdOrder_withTheirColours)
{
    auto tracker = makeOn<CUIParamTracker>(m_window);
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < tracker->trackCount(); ++i) {
        ids.push_back(tracker->track(i)->id());
    }
    // The position in this list is the index used by itemModel() and setValue(). It counts from 0,
    // so 15 tracks give a maximum of 14, and -1 and 15 are the nearest indexes outside.
    EXPECT_EQ(ids,
              (std::vector<std::int32_t>{411, 412, 413, 414, 415, 416, 417, 435, 484, 485, 492, 493, 494, 627, 628}));
    EXPECT_EQ(tracker->maximum(), 14.0f);
    EXPECT_EQ(tracker->itemModel(-1.0f), nullptr);
    EXPECT_EQ(tracker->itemModel(15.0f), nullptr);
    // A fractional index is cut, not rounded: 8.7 becomes 8, which is id 484. Rounding to 9 would
    // give 485, the brake track.
    EXPECT_STREQ(tracker->itemModel(8.7f)->textProvider()->text(), "TR_UMS_SPEED");
    EXPECT_EQ(CUIParamTracker::colorOf(485), pegRgb(255, 0, 0));
    EXPECT_EQ(CUIParamTracker::colorOf(411), pegRgb(0, 0, 255));
    EXPECT_EQ(CUIParamTracker::colorOf(627), pegRgb(0, 0, 0));
    EXPECT_EQ(CUIParamTracker::colorOf(413), pegRgb(0, 200, 0));
    EXPECT_EQ(CUIParamTracker::colorOf(414), pegRgb(0, 130, 130));
    destroyOn(m_window, tracker);
}

// The three broadcasts cover the kinds that matter: a track with a wide range, one that reaches
// below zero, and one with a single value. The last has the lowest number of all, -900, so it
// would show at once if it were counted.
TEST_F(MachineStateModels, tracker_commonRange_widenedOnlyByEnabledTracksOfTwoValuesOrMore)
{
    auto tracker = makeOn<CUIParamTracker>(m_window);
    broadcast(kSpeedTrack, {0.0, 250.0, 500.0});
    broadcast(kBrakeTrack, {-20.0, 3.0});
    broadcast(492, {-900.0});
    settle();
    struct SCase {
        std::vector<std::int32_t> enabled;
        double low;
        double high;
    };
    double low = 0.0;
    double high = 0.0;
    // With no usable track the range falls back to 0..1. Speed and brake together take the lower
    // minimum, -20, and the higher maximum, 500. Track 492 changes nothing, neither beside the
    // brake track nor alone.
    for (const SCase& c :
         {SCase{{}, 0.0, 1.0}, SCase{{kSpeedTrack}, 0.0, 500.0}, SCase{{kSpeedTrack, kBrakeTrack}, -20.0, 500.0},
          SCase{{kBrakeTrack, 492}, -20.0, 3.0}, SCase{{492}, 0.0, 1.0}}) {
        runOn(m_window, [&] {
            for (std::size_t i = 0; i < tracker->trackCount(); ++i) {
                // setValue() toggles a track, so the ones left on by the previous case are
                // switched off first. Calling it for a disabled track would switch that one on.
                if (tracker->track(i)->enabled()) {
                    tracker->setValue(static_cast<float>(i));
                }
            }
            for (const std::int32_t id : c.enabled) {
                tracker->setValue(static_cast<float>(indexOf(*tracker, id)));
            }
            tracker->commonRange(low, high);
        });
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
    // The range in the label is the one passed in, written with one decimal. Both names therefore
    // show the same limits, whatever their own values are.
    EXPECT_EQ(CUIParamTracker::labelText("TR_UMS_SPEED", -20.0, 500.0), "TR_UMS_SPEED (-20.0..500.0)");
    EXPECT_EQ(CUIParamTracker::labelText("TR_UMS_BRAKE", -20.0, 500.0), "TR_UMS_BRAKE (-20.0..500.0)");
    destroyOn(m_window, tracker);
}

TEST_F(MachineStateModels, tracker_anEnabledTrackRedrawsOnItsParameter_untilItIsDisabled)
{
    auto tracker = makeOn<CUIParamTracker>(m_window);
    CCountingObserver observer;
    runOn(m_window, [&] { tracker->addObserver(&observer); });
    const auto speed = static_cast<float>(indexOf(*tracker, kSpeedTrack));
    runOn(m_window, [&] { tracker->setValue(speed); });
    // Enabling a track notifies once by itself, before any parameter arrives.
    EXPECT_EQ(observer.changes, 1);
    EXPECT_TRUE(tracker->itemModel(speed)->isSelected());
    broadcast(kSpeedTrack, {1.0, 2.0});
    broadcast(kBrakeTrack, {1.0, 2.0});
    settle();
    // Only the speed broadcast adds to the count. The brake track was never enabled, so its
    // parameter causes no redraw.
    EXPECT_EQ(observer.changes, 2);
    runOn(m_window, [&] { tracker->setValue(speed); });
    broadcast(kSpeedTrack, {1.0, 3.0});
    settle();
    // The third change is the disabling itself. The broadcast after it adds nothing.
    EXPECT_EQ(observer.changes, 3);
    // An index past the end toggles nothing but notifies.
    runOn(m_window, [&] {
        // The observer is removed in the same step, on the window thread, because it is a local
        // object and must not be called after the test ends.
        tracker->setValue(99.0f);
        tracker->removeObserver(&observer);
    });
    EXPECT_EQ(observer.changes, 4);
    destroyOn(m_window, tracker);
}

TEST_F(MachineStateModels, tracker_drawsOnlyOnPlainPanels_aSingleValueDrawsNothing)
{
    L32Screen screen(PegRect(0, 0, 199, 99));
    // The screen is set for all PegThing objects and is a local here, so the pointer is put back
    // to null before the test returns.
    PegThing::setScreen(&screen);
    auto tracker = makeOn<CUIParamTracker>(m_window);
    broadcast(kSpeedTrack, {5.0});
    settle();
    runOn(m_window, [&] {
        auto* panel = new UIF::CUIFPanel(0, 0, 200, 100);
        // This enables the track for the whole test. The second drawing must not repeat the call,
        // since that would switch the track off again.
        tracker->setValue(static_cast<float>(indexOf(*tracker, kSpeedTrack)));
        tracker->drawCurves(panel);
        delete panel;
    });
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The mask drops the top byte, so only the colour itself is compared. Every pixel is
            // checked, as even a single dot would count as drawing.
            ASSERT_EQ(screen.getPixel(x, y) & 0xFFFFFFu, 0u) << x << "," << y;
        }
    }
    // Two values: from the plot area's bottom left to its top right.
    broadcast(kSpeedTrack, {0.0, 1.0});
    settle();
    runOn(m_window, [&] {
        auto* panel = new UIF::CUIFPanel(0, 0, 200, 100);
        tracker->drawCurves(panel);
        delete panel;
    });
    const PegColor colour = CUIParamTracker::colorOf(kSpeedTrack);
    // On the 200 by 100 panel the curve starts at (15, 84) with the lowest value and ends at (184,
    // 30) with the highest. Screen rows count downwards, so the higher value has the smaller y.
    EXPECT_EQ(screen.getPixel(15, 84) & 0xFFFFFFu, colour);
    EXPECT_EQ(screen.getPixel(184, 30) & 0xFFFFFFu, colour);
    destroyOn(m_window, tracker);
    PegThing::setScreen(nullptr);
}

// The lines of a fresh refresh of `model`.
Lines refreshed(UICUtil::CUIModelObservables& model)
{
    // Callers run this inside runOn(), so the entries are refreshed and read on the thread the
    // model was made on.
    model.refresh();
    Lines lines;
    for (std::size_t i = 0; i < model.entryCount(); ++i) {
        lines.push_back(model.entryLine(i));
    }
    return lines;
}

// Looks for a whole line and not a part of one. Neither the order nor the presence of other lines
// matters, so further observables in the list do no harm.
bool holds(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A state machine of one state, listed while it lives.
class CListedMachine : public TCSI::CObservableReactive {
public:
    CListedMachine() : CObservableReactive(nullptr, "Listed"), m_idle(getRootState(), "Idle")
    {
        // The default state is what startBehavior() enters. The expected line "Listed:
        // CListedMachine_Idle" depends on it.
        getRootState().setDefault(m_idle);
    }
    // Shown in front of the state name, joined by an underscore, while "Listed" from the
    // constructor becomes the name of the line.
    const char* getReactiveName() const override { return "CListedMachine"; }

private:
    OMState m_idle;
};

TEST_F(MachineStateModels, observables_eachNameWithItsOwnValue_signedAsSigned_unsetAsADash)
{
    // What the registry writes for values: channel id, name, type tag, value; for machines: thread id, name, state.
    TCSI::CObservableString pool("Pool", TCSI::Channel::UICUtil, "5385 / 49000 (10 %)");
    TCSI::CObservableString mode("Mode", TCSI::Channel::UICUtil, "Sewing");
    // A negative value checks the sign handling: read as an unsigned 32-bit number, it would show
    // as 4083151157.
    TCSI::CObservableLong offset("Offset", TCSI::Channel::UICUtil, -211816139);
    TCSI::CObservableLong unsetText("Unset", TCSI::Channel::UICUtil, 0);
    TCSI::CObservableString empty("Empty", TCSI::Channel::UICUtil, "");
    // Not-a-number is shown as a dash, whereas a plain 0, as in the "Unset" line, is a value and
    // is shown as 0.
    TCSI::CObservableFloat notANumber("Ratio", TCSI::Channel::UICUtil, std::nanf(""));
    TCSI::CObservableFloat speed("Speed", TCSI::Channel::UICUtil, 1.5f);
    TCSI::CObservableBool on("On", TCSI::Channel::UICUtil, true);
    // Only the part of the name after the bar is shown, so the line reads "a.xml: 2".
    TCSI::CObservableLong script("startupscripts.zip|a.xml", TCSI::Channel::UICUtil, 2);
    CListedMachine machine;
    // The machine has to be started before the refresh, so that it has a current state to list.
    machine.startBehavior();
    auto all = makeOn<UICUtil::CUIModelObservables>(m_window);
    Lines lines;
    runOn(m_window, [&] { lines = refreshed(*all); });
    for (const char* line : {"Pool: 5385 / 49000 (10 %)", "Mode: Sewing", "Offset: -211816139", "Unset: 0", "Empty: -",
                             "Ratio: -", "Speed: 1.500000", "On: 1", "a.xml: 2", "Listed: CListedMachine_Idle"}) {
        EXPECT_TRUE(holds(lines, line)) << line;
    }
    // No value text stands for a name, and no id is shown.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("5385 / 49000 (10 %):"), std::string::npos) << line;
        EXPECT_EQ(line.find("Sewing:"), std::string::npos) << line;
    }
    // Without a filter no single line stands for the model, so it offers no text.
    EXPECT_EQ(all->textProvider(), nullptr);
    destroyOn(m_window, all);
}

TEST_F(MachineStateModels, observables_filterKeepsTheNamedOne)
{
    TCSI::CObservableLong position("TTA-Pos", TCSI::Channel::UICUtil, 1234);
    TCSI::CObservableLong other("CNS-Pos", TCSI::Channel::UICUtil, 7);
    // Both names end in "-Pos", so a filter that matched loosely on that part would let the second
    // one through.
    auto filtered = makeOn<UICUtil::CUIModelObservables>(m_window, "TTA-Pos");
    Lines lines;
    runOn(m_window, [&] { lines = refreshed(*filtered); });
    ASSERT_EQ(lines, Lines{"TTA-Pos: 1234"});
    EXPECT_STREQ(filtered->textProvider()->text(), "TTA-Pos: 1234");
    // The value is no reading: a field over the model shows only the line.
    EXPECT_EQ(filtered->numericValueProvider(), nullptr);
    destroyOn(m_window, filtered);
}

TEST_F(MachineStateModels, observables_filterOfAPartTheMachineLacks_showsItsReadingAsMissing)
{
    auto filtered = makeOn<UICUtil::CUIModelObservables>(m_window, "PFP-Pos");
    Lines lines;
    runOn(m_window, [&] { lines = refreshed(*filtered); });
    EXPECT_EQ(lines, Lines{});
    // The list is empty, but the text provider still exists and builds its line from the filter's
    // name. A field over the model shows a dash and does not go blank.
    ASSERT_NE(filtered->textProvider(), nullptr);
    EXPECT_STREQ(filtered->textProvider()->text(), "PFP-Pos: -");
    EXPECT_EQ(filtered->numericValueProvider(), nullptr);
    destroyOn(m_window, filtered);
}

TEST_F(MachineStateModels, observables_recordRules)
{
    // The model is itself the writer that receives the records, so the test feeds it directly and
    // needs no refresh. Each record is an unsigned id, a name, a type tag and a value, in that
    // order.
    auto model = makeOn<UICUtil::CUIModelObservables>(m_window);
    runOn(m_window, [&] {
        // A class name stands for itself.
        model->writeULong(1).writeText("class").writeUChar(BTI::kTagText).writeText("class CFoo");
        // A record cut before its value shows a dash.
        model->writeULong(2).writeText("cut").writeUChar(BTI::kTagLong);
        // The id written here also ends the cut record before it. The value is the largest 16-bit
        // one and must not turn into -1.
        model->writeULong(3).writeText("count").writeUChar(BTI::kTagUShort).writeUShort(65535);
        model->writeULong(4).writeText("small").writeUChar(BTI::kTagChar).writeChar(static_cast<char>(-3));
        // Anything outside a record is ignored.
        model->writeLong(5).writeText("stray");
    });
    // Four records were opened. The stray text follows a signed long, which does not start a
    // record, so it adds no entry.
    ASSERT_EQ(model->entryCount(), 4u);
    EXPECT_EQ(model->entryLine(0), "CFoo");
    EXPECT_EQ(model->entryLine(1), "cut: -");
    EXPECT_EQ(model->entryLine(2), "count: 65535");
    EXPECT_EQ(model->entryLine(3), "small: -3");
    destroyOn(m_window, model);
}

TEST_F(MachineStateModels, pointer_angleIsOffsetMinusValuePlus90_drawnFromTheCentre)
{
    L32Screen screen(PegRect(0, 0, 40, 40));
    PegThing::setScreen(&screen);
    auto* source = new UIF::CUIFDefaultValueModel();
    source->setMinimum(-1000.0f);
    source->setMaximum(1000.0f);
    source->retain();
    // The angle is 180 - value + 90: the value 90 gives 180 degrees and the value 0 gives 270.
    auto* pointer = new UICUtil::CUIModelPointer(source, 180.0f);
    pointer->retain();
    auto* drawer = dynamic_cast<UICUtil::CUIModelPointer::CAngleDrawer*>(pointer->bitmapProvider());
    ASSERT_NE(drawer, nullptr);
    CCountingObserver observer;
    pointer->addObserver(&observer);
    source->setValue(90.0f);
    // The observer watches the pointer, not the source, so this shows that a change of the source
    // is passed on.
    EXPECT_EQ(observer.changes, 1);
    EXPECT_EQ(drawer->angle(), 180);
    // An odd size of 41 gives the panel an exact middle pixel at (20, 20).
    auto* panel = new UIF::CUIFPanel(0, 0, 41, 41);
    drawer->drawWithoutBitmap(panel);
    // Centre (20, 20), radius 16: the needle points left.
    EXPECT_EQ(screen.getPixel(8, 20) & 0xFFFFFFu, UICUtil::CUIModelPointer::kNeedleColor);
    // The needle also starts at the centre, so the axis colour found here means that the axis
    // covers it.
    EXPECT_EQ(screen.getPixel(20, 20) & 0xFFFFFFu, UICUtil::CUIModelPointer::kAxisColor);
    source->setValue(0.0f);
    EXPECT_EQ(drawer->angle(), 270);
    drawer->drawWithoutBitmap(panel);
    // Angles grow counter-clockwise from the right: 180 pointed left, and 270 points down to (20,
    // 32).
    EXPECT_EQ(screen.getPixel(20, 32) & 0xFFFFFFu, UICUtil::CUIModelPointer::kNeedleColor);
    source->setVisible(false);
    EXPECT_FALSE(pointer->isVisible());
    delete panel;
    pointer->removeObserver(&observer);
    // The pointer is released before its source. The test took its own reference to each and gives
    // both back.
    pointer->release();
    source->release();
    PegThing::setScreen(nullptr);
}

TEST_F(MachineStateModels, keyState_followsTheFunctionsFirstKey_withoutOneItIsDisabled)
{
    // The key map is one shared instance. The existing one is removed so that the models find
    // their keys in the entries built here.
    VFM::CKeyCodeMap::destroyInstance();
    VFM::CKeyCodeMap::Entries entries;
    // Function 5 has two keys and only the first, 77, is followed. Function 6 is known but has no
    // key, and 99 is not in the map at all; both end up disabled.
    entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(5, std::vector<std::uint16_t>{77, 78}));
    entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(6, std::vector<std::uint16_t>{}));
    VFM::CKeyCodeMap::createInstance(std::move(entries));
    auto withKey = makeOn<UICUtil::CUIModelKeyState>(m_window, 5);
    auto withoutKey = makeOn<UICUtil::CUIModelKeyState>(m_window, 6);
    auto unknown = makeOn<UICUtil::CUIModelKeyState>(m_window, 99);
    EXPECT_TRUE(withKey->isEnabled());
    EXPECT_EQ(withKey->keyCode(), 77);
    EXPECT_FALSE(withoutKey->isEnabled());
    EXPECT_FALSE(unknown->isEnabled());
    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender().sendMsgKICKeyStateChanged(77, true);
    settle();
    EXPECT_TRUE(withKey->isSelected());
    // A key held down shows as selected only. The pressed flag stays false.
    EXPECT_FALSE(withKey->isPressed());
    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender().sendMsgKICKeyStateChanged(77, false);
    settle();
    EXPECT_FALSE(withKey->isSelected());
    EXPECT_FALSE(withoutKey->isSelected());
    destroyOn(m_window, withKey);
    destroyOn(m_window, withoutKey);
    destroyOn(m_window, unknown);
    // No subscriber is left for key 77, so the destroyed model has taken back its subscription.
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(77), 0u);
    VFM::CKeyCodeMap::destroyInstance();
}

// The list is newly made and nothing in it is selected. Both providers are then null, so callers
// have to check them before use.
TEST_F(MachineStateModels, selectedEntry_withoutASelectionShowsNothing)
{
    auto* list = new UIF::CUIFDefaultValueModel();
    auto* shown = new UICUtil::CUISelectedPresentationModel(list);
    shown->retain();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(shown->isEnabled());
    EXPECT_EQ(shown->textProvider(), nullptr);
    EXPECT_EQ(shown->bitmapProvider(), nullptr);
    shown->release();
}

TEST_F(MachineStateModels, maindriveRunning_followsTheLastSecurityRequest)
{
    UICUtil::CUIModelMaindriveRunning* model = nullptr;
    // The first call creates the shared model, so it is made on the window thread. The later call
    // from the test thread only returns the same object.
    runOn(m_window, [&] { model = UICUtil::CUIModelMaindriveRunning::getInstance(); });
    EXPECT_EQ(UICUtil::CUIModelMaindriveRunning::getInstance(), model);
    USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(true);
    settle();
    EXPECT_EQ(model->value(), 1.0f);
    // The enabled flag is the opposite of the value: a request with true gives 1 and disables the
    // model, one with false gives 0 and enables it.
    EXPECT_FALSE(model->isEnabled());
    USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(false);
    settle();
    EXPECT_EQ(model->value(), 0.0f);
    EXPECT_TRUE(model->isEnabled());
    runOn(m_window, [] { UICUtil::CUIModelMaindriveRunning::destroyInstance(); });
    // This reset belongs to the message class and not to the model, so destroying the model does
    // not replace it.
    USSI::CMsgUSSSet::resetLastActivate();
}

}  // namespace
}  // namespace popupstest
