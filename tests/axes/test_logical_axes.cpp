// The logical axes of the sewing motion: the shared range handling of the base, and each axis's device messages, parameter requests and silence without its device.
#include "AxesFixture.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisFabricFeedX.h"
#include "SWC/CSwcAxisFabricFeedY.h"
#include "SWC/CSwcAxisNeedleBarClutch.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcAxisNeedlePositionY.h"
#include "SWC/CSwcAxisPresserFootPressure.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcAxisUpperFeedY.h"
#include "SWC/CSwcAxisZRG.h"
#include "SWC/CSwcLogicalAxis.h"

#include "ASLI/CMsgASLRange.h"
#include "ASLI/CMsgASLSetStitchLength.h"
#include "FFXI/CMsgFFXSetMaxTraversingRangeMm.h"
#include "FFXI/CMsgFFXSetWorkFeedMm.h"
#include "FFXI/CMsgFFXWorkFeedStateChanged.h"
#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"
#include "FFYI/CMsgFFYSetWorkFeedMm.h"
#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "NBCI/CMsgNBCEnableDeclutch.h"
#include "NBCI/CMsgNBCSetNeedleBarClutch.h"
#include "NBCI/CMsgNBCStateChanged.h"
#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "UFYI/CMsgUFYSetWorkFeedMm.h"
#include "UFYI/CMsgUFYWorkFeedStateChanged.h"
#include "USP/CUniversalSewingProcessor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace axestest {
namespace {

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The id is cut to 16 bits, so it has to lie in 0..65535. The bounds may be left out where a test
// needs just the value; parameters 316 and 160 in the pressure test carry them because their
// ranges matter there.
PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min = nullptr,
                                  PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

// The processor's parameters of the current stitch, and the ranges written back.
class CStitchParameters : public USP::CUniversalSewingProcessor {
public:
    // The element address is ignored, so a parameter in the map counts for every pattern, segment
    // and action. An unknown id gives an empty reference, which is how a test plays a stitch that
    // lacks a parameter: it erases the map entry.
    PARI::CParameterRef getElementOf(std::int32_t /*pattern*/, std::int32_t /*segment*/, std::int32_t /*action*/,
                                     std::int32_t paramId) override
    {
        const auto found = m_parameters.find(paramId);
        return found != m_parameters.end() ? found->second : PARI::CParameterRef();
    }
    // Notes the range as "<id> <min>..<max>", for example "316 0.1..0.9", and reports success
    // without changing the parameter. Both bounds are dereferenced, so the parameter must have
    // them. The list has no lock, so it must not be read while another thread may still be
    // calling.
    bool setControlLinkRange(const PARI::CParameterRef& parameter, const USPI::CElementAddress* /*position*/,
                             bool /*notifyObservers*/, bool /*notifyElements*/, bool /*forced*/) override
    {
        m_ranges.push_back(std::to_string(parameter->getId()) + " " + number(parameter->getMin()->getFloat()) + ".." +
                           number(parameter->getMax()->getFloat()));
        return true;
    }

    std::map<std::int32_t, PARI::CParameterRef> m_parameters;
    Lines m_ranges;
};

// Serves change requests of one parameter and notes each as "<id>=<value>".
class CParameterServer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Serving begins in the constructor, so from then on requests for this id have a receiver. The
    // thread tension axis counts its device as present once its id, 300, is served this way.
    explicit CParameterServer(std::int32_t id) { setServing(id, true); }
    // The value is read as a float whatever type the request was built with, so a pressure shows
    // up as "160=50". The lock is there because take() may be called from the test's thread while
    // the handler runs on the listener thread.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::to_string(parameter->getId()) + "=" + number(parameter->getValue()->getFloat()));
    }
    // Swapping under the lock hands over the lines and empties the list in one step, so each call
    // returns what came in since the one before. It does not wait for messages still under way;
    // the tests call settle() first.
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

// The taps and the expected lists both go through this function, so they agree on wording and
// rounding by construction.
std::string rangeLine(float lower, float upper, float stroke)
{
    return "range " + number(lower) + " " + number(upper) + " " + number(stroke);
}

// A test sets its taps and servers first, because for several axes a receiver on the command
// channel is what makes the device present. It then drives the axis, calls settle() so that the
// messages arrive, and takes the collected lines.
class LogicalAxes : public AxesFixture {
protected:
    // The current values, the moves switch and the last sent pressure outlive a single axis
    // object. They are put back here so that a test does not depend on which one ran before it,
    // for instance by finding its first pressure already noted as sent.
    void SetUp() override
    {
        AxesFixture::SetUp();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        SWC::CSwcLogicalAxis::setMovesEnabled(true);
        SWC::CSwcAxisPresserFootPressure::resetLastSentPressure();
    }
    void TearDown() override
    {
        // The processors are locals of the test bodies, which have ended by now, so the helper's
        // pointer is dropped before any other step of the teardown runs.
        SWC::CSWCHelper::setProcessor(nullptr);
        SWC::CSwcAxisServer::destroyInstance();
        SWC::CSwcLogicalAxis::setMovesEnabled(true);
        // Some tests raise the SWC trace level to kInfo; the level belongs to the channel and
        // would otherwise carry over into the next test.
        TCSI::Channel::SWC.setCurrentLevel(TCSI::Channel::SWC.getDefaultLevel());
        // The server was built on the listener thread and is taken down on the same one. Tests
        // that never called serve() get here with a null m_server.
        destroyOn(m_listenerThread, m_server);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        AxesFixture::TearDown();
    }

    // The range and move messages of the needle swing in one list, ranges
    // first. A tap on the moves makes the needle's device present.
    void tapNpx(bool withMoves = true)
    {
        m_npxRange = &tap(NPXI::CMsgNPXSetMaxTraversingRangeMm::getClassChannel(), [](const MSGI::IMessage& message) {
            const auto& range = static_cast<const NPXI::CMsgNPXSetMaxTraversingRangeMm&>(message);
            float lower = 0.0F;
            float upper = 0.0F;
            range.getBounds(lower, upper);
            return rangeLine(lower, upper, range.getMaxStroke());
        });
        // m_npxMove stays null in this case, which npx() allows for. Without a receiver for the
        // moves the axis sees no device and works with its default range.
        if (!withMoves) {
            return;
        }
        // Each move is noted as "npx <position> last <previous> next <following> b<behavior>", so
        // one line shows the limited position together with its neighbours.
        m_npxMove = &tap(NPXI::CMsgNPXMoveToPositionMm::getClassChannel(), [](const MSGI::IMessage& message) {
            const auto& move = static_cast<const NPXI::CMsgNPXMoveToPositionMm&>(message);
            float last = 0.0F;
            float next = 0.0F;
            move.getLastMm(last);
            move.getNextMm(next);
            return "npx " + number(move.getMm()) + " last " + number(last) + " next " + number(next) + " b" +
                   std::to_string(move.getBehavior());
        });
    }
    // The two taps are emptied one after the other, so the list does not show how ranges and moves
    // were interleaved in time. tapNpx() must have run before, since the range tap is used without
    // a check.
    Lines npx()
    {
        Lines lines = m_npxRange->take();
        // Both branches yield a temporary list that lives until the loop ends, so its strings can
        // be moved out instead of copied.
        for (std::string& line : m_npxMove != nullptr ? m_npxMove->take() : Lines{}) {
            lines.push_back(std::move(line));
        }
        return lines;
    }
    // The feed and range messages of the fabric feed Y in one list.
    void tapFfy()
    {
        m_ffyRange = &tap(FFYI::CMsgFFYSetMaxTraversingRangeMm::getClassChannel(), [](const MSGI::IMessage& message) {
            const auto& range = static_cast<const FFYI::CMsgFFYSetMaxTraversingRangeMm&>(message);
            return rangeLine(range.getMaxTraversingRangeMmLowerBound(), range.getMaxTraversingRangeMmUpperBound(),
                             range.getMaxStroke());
        });
        m_ffyFeed = &tap(FFYI::CMsgFFYSetWorkFeedMm::getClassChannel(), [](const MSGI::IMessage& message) {
            return "feed " + number(static_cast<const FFYI::CMsgFFYSetWorkFeedMm&>(message).getFeedMm());
        });
    }
    // Needs tapFfy() first, as neither tap is checked for null. Like npx() it joins two separately
    // emptied lists, so it says nothing about the timing between a range and a feed.
    Lines ffy()
    {
        Lines lines = m_ffyRange->take();
        for (std::string& line : m_ffyFeed->take()) {
            lines.push_back(std::move(line));
        }
        return lines;
    }
    // Sends a state with -25..25 steps on -4.5..4.5 mm, that is 9 mm / 50 = 0.18 mm per step. A
    // null position gives the axis a range without telling it where the needle stands. The sender
    // is gone afterwards, yet the axis still reads the state.
    void publishNpx(PARI::CNullableValue<std::int32_t> position)
    {
        runOn(m_listenerThread, [position] {
            NPXI::CMsgNPXStateChanged::CMsgNPXStateChangedSender sender;
            sender.sendMsgNPXStateChanged(position, -25, 25, -4.5F, 4.5F, 0, 0.0F);
        });
    }
    // The feed's step range: -100..100 steps on -4.5..4.5 mm.
    void publishFfy(PARI::CNullableValue<std::int32_t> steps, PARI::CNullableValue<double> mm)
    {
        // Steps and millimetres are passed on as given and are not checked against each other, so
        // a test can report a position in steps while leaving the millimetres null.
        runOn(m_listenerThread, [steps, mm] {
            FFYI::CMsgFFYWorkFeedStateChanged::CMsgFFYWorkFeedStateChangedSender sender;
            sender.sendMsgFFYWorkFeedStateChanged(steps, mm, -100, 100, -4.5F, 4.5F, 0, 0.0F);
        });
    }
    // Call it at most once in a test: a second call would destroy the first server on the calling
    // thread instead of the listener thread and leave the earlier reference dangling. The
    // reference holds until TearDown.
    CParameterServer& serve(std::int32_t id)
    {
        m_server = makeOn<CParameterServer>(m_listenerThread, id);
        return *m_server;
    }
    // The table is a singleton shared with the axes, so the new value applies to axes that already
    // exist.
    static void setCurrent(const PARI::CParameterRef& parameter)
    {
        PARI::CCurrentValueTable::getInstance().store(parameter);
    }

    // These point to taps handed out by tap() and do not own them. They are null until the
    // matching tap method has run.
    CChannelTap* m_npxRange{nullptr};
    CChannelTap* m_npxMove{nullptr};
    CChannelTap* m_ffyRange{nullptr};
    CChannelTap* m_ffyFeed{nullptr};
    std::unique_ptr<CParameterServer> m_server;
};

// Before the processor is known (or after it went) the helper's position and element queries answer "none".
TEST(SwcHelperWithoutProcessor, positionAndElementQueries_answerNone)
{
    // This test has no fixture to reset the helper, so it clears the processor itself.
    SWC::CSWCHelper::setProcessor(nullptr);
    EXPECT_EQ(SWC::CSWCHelper::getCurrentPatternIndex(), -1);
    EXPECT_EQ(SWC::CSWCHelper::getCurrentSegmentIndex(), -1);
    std::int32_t patterns = -1;
    std::int32_t segments = -1;
    std::int32_t actions = -1;
    SWC::CSWCHelper::getElementCounts(patterns, segments, actions);
    // The counts start at -1, so a call that left them untouched would add up to -3 and fail here.
    EXPECT_EQ(patterns + segments + actions, 0);
    EXPECT_FALSE(SWC::CSWCHelper::rewind(0, 0, 0, 0));
    EXPECT_FALSE(SWC::CSWCHelper::getElementParameter(0, 0, 0, 14));
    EXPECT_FALSE(SWC::CSWCHelper::isValueAllowed(1));
}

TEST_F(LogicalAxes, theDefaultAxis_answersNeutrallyAndLeavesOutValuesAlone)
{
    SWC::CSwcLogicalAxis axis("CSwcLogicalAxis");
    EXPECT_FLOAT_EQ(axis.getMyThreadTension(), -1.0F);
    EXPECT_FALSE(axis.isDeviceAvailable());
    EXPECT_STREQ(axis.getAvailabilityText(), "no axis mounted ---> default axis used instead");
    // The same two variables go through all the getters below. Still finding 123 at the end shows
    // that the base writes nothing, so a caller has to initialise its variable before asking an
    // axis that may be the default one.
    float mm = 123.0F;
    std::int32_t steps = 123;
    axis.getMinValue(mm);
    axis.getMaxValue(mm);
    axis.getInnerMinValue(mm);
    axis.getInnerMaxValue(mm);
    axis.getCommandedValue(mm);
    axis.getStoredValue(mm);
    axis.getMinSteps(steps);
    axis.getMaxSteps(steps);
    axis.getInnerMinSteps(steps);
    axis.getInnerMaxSteps(steps);
    EXPECT_FLOAT_EQ(mm, 123.0F);
    EXPECT_EQ(steps, 123);
    float actual = 7.0F;
    // Unlike the getters above, this one reports the missing value through its result, and it
    // leaves the argument alone as well.
    EXPECT_FALSE(axis.getActualValue(actual));
    EXPECT_FLOAT_EQ(actual, 7.0F);
    // Without a step range the resolution stays unknown, and is tried again.
    EXPECT_FLOAT_EQ(axis.getMmPerStep(), -1.0F);
    EXPECT_FLOAT_EQ(axis.getMmPerStep(), -1.0F);
    EXPECT_TRUE(assertions().empty());
    // An operation only some axes have is a programming error on it.
    beginTrace();
    axis.setEmphasis(2.0F);
    EXPECT_FALSE(axis.getMyIsNeedleBarClutchInvolved());
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CSwcLogicalAxis::setEmphasis( 2 )  base class does nothing"), std::string::npos) << trace;
    EXPECT_NE(trace.find("CSwcLogicalAxis::getMyIsNeedleBarClutchInvolved()  base class does nothing"),
              std::string::npos)
        << trace;
    // Each of the two calls raised one assertion. They are expected here, so they are checked by
    // count and then cleared.
    EXPECT_EQ(assertions().size(), 2U);
    clearAssertions();
}

TEST_F(LogicalAxes, aTraversingRange_isLimitedToTheDeviceAndSentOnceUnlessForcedOrDifferent)
{
    // Without the device: the range of -4.5 .. 4.5 mm.
    tapNpx(false);
    SWC::CSwcAxisNeedlePositionX axis("CSwcAxisNeedlePositionX");
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    // The axis is kept across both rounds. With the flag set, the first call sends the range and
    // the equal second call is dropped; with it cleared, the equal range goes out at both calls.
    for (const bool differentOnly : {true, false}) {
        SCOPED_TRACE(differentOnly);
        axis.setNotifyDifferentRangeOnly(differentOnly);
        // The bounds -10 and 10 are cut to -4.5 and 4.5, and the stroke of 30 to the width that
        // remains, 4.5 - (-4.5) = 9.
        axis.setMaxTraversingRange(-10.0F, 10.0F, 30.0F, false);
        settle();
        EXPECT_FLOAT_EQ(axis.getMaxTraversingRangeMmLowerBound(), -4.5F);
        EXPECT_FLOAT_EQ(axis.getMaxTraversingRangeMmUpperBound(), 4.5F);
        EXPECT_FLOAT_EQ(axis.getMaxStroke(), 9.0F);
        EXPECT_FALSE(axis.getRangeHasToBeSent());
        // The first round sends it; the second only without the flag.
        EXPECT_EQ(npx(), Lines{rangeLine(-4.5F, 4.5F, 9.0F)});
        axis.setMaxTraversingRange(-10.0F, 10.0F, 30.0F, false);
        settle();
        EXPECT_EQ(npx().size(), differentOnly ? 0U : 1U);
    }
    // Forced, an equal range is sent again; values go to the 0.01 grid.
    axis.setNotifyDifferentRangeOnly(true);
    // On the 0.01 grid -1.004 becomes -1 and 2.005 becomes 2.01. The stroke of 3 fits into the
    // resulting width of 3.01 and passes unchanged.
    axis.setMaxTraversingRange(-1.004F, 2.005F, 3.0F, true);
    settle();
    EXPECT_EQ(npx(), Lines{rangeLine(-1.0F, 2.01F, 3.0F)});
    // A setter given a value beyond the device says so and stores the limit.
    beginTrace();
    axis.setMyMaxTraversingRangeMmUpperBound(6.0F);
    const std::string trace = takeTrace();
    // The trace quotes the requested 6, but the stored bound is the device limit, so later range
    // messages cannot carry the excess.
    EXPECT_FLOAT_EQ(axis.getMaxTraversingRangeMmUpperBound(), 4.5F);
    EXPECT_NE(trace.find("CSwcAxisNeedlePositionX::setMyMaxTraversingRangeMmUpperBound( aValue = 6 )  is out of "
                         "range!!! It will be Limited to 4.5 CombinationInfo: "),
              std::string::npos)
        << trace;
}

TEST_F(LogicalAxes, mmPerStep_isTheDeviceRangeOverItsSteps)
{
    SWC::CSwcAxisNeedlePositionX needle("CSwcAxisNeedlePositionX");
    // 0.18 mm is 9 mm over 50 steps, and the 0.045 mm of the feed Y below is 9 mm over 200 steps,
    // the same resolutions that publishNpx() and publishFfy() report.
    EXPECT_FLOAT_EQ(needle.getMmPerStep(), 0.18F);
    SWC::CSwcAxisFabricFeedX feedX("CSwcAxisFabricFeedX");
    EXPECT_FLOAT_EQ(feedX.getMmPerStep(), 0.0225F);
    SWC::CSwcAxisFabricFeedY feedY("CSwcAxisFabricFeedY");
    EXPECT_FLOAT_EQ(feedY.getMmPerStep(), 0.045F);
    float value = 0.0F;
    feedX.getInnerMinValue(value);
    EXPECT_FLOAT_EQ(value, 0.0F);
}

TEST_F(LogicalAxes, axesWithoutTheirDevice_staySilent)
{
    // This tap listens to the feed X commands, yet the axis still counts as absent: its presence
    // hangs on a sender of its state, not on a receiver. The empty tap therefore shows that the
    // axis itself held the move back.
    CChannelTap& ffxFeeds = tap(FFXI::CMsgFFXSetWorkFeedMm::getClassChannel(),
                                [](const MSGI::IMessage& /*message*/) { return std::string("ffx"); });
    SWC::CSwcAxisFabricFeedX feedX("CSwcAxisFabricFeedX");
    SWC::CSwcAxisUpperFeedY upper("CSwcAxisUpperFeedY");
    SWC::CSwcAxisNeedleBarClutch clutch("CSwcAxisNeedleBarClutch");
    SWC::CSwcAxisNeedlePositionY needleY("CSwcAxisNeedlePositionY");
    // Without a receiver the clutch's command is not heard, but it would be kept.
    const MSGI::CMsgRef clutchCommandBefore = NBCI::CMsgNBCSetNeedleBarClutch::getLatest();
    for (SWC::CSwcLogicalAxis* axis : std::initializer_list<SWC::CSwcLogicalAxis*>{&feedX, &upper, &clutch, &needleY}) {
        EXPECT_FALSE(axis->isDeviceAvailable()) << axis->getName();
    }
    EXPECT_STREQ(feedX.getAvailabilityText(), " !!! no FabricFeedX available !!!");
    EXPECT_STREQ(upper.getAvailabilityText(), " !!! no UpperFeedY available !!!");
    EXPECT_STREQ(clutch.getAvailabilityText(), " !!! no NeedleBarClutch available !!!");
    feedX.doMove(1.0F);
    upper.doMove(1.0F);
    // The false result tells the caller that the request had no effect because there is no clutch.
    EXPECT_FALSE(clutch.enableDeclutchPrimary(true));
    clutch.doMove(true);
    needleY.doMove(1.0F);
    settle();
    EXPECT_TRUE(ffxFeeds.take().empty());
    // The upper feed is the opposite case to the feed X: it needs a receiver for its command, and
    // here there is none. A tap would make it present, so the count is checked instead.
    EXPECT_EQ(UFYI::CMsgUFYSetWorkFeedMm::getReceiverCount(), 0U);
    float value = 0.0F;
    upper.getMinValue(value);
    EXPECT_FLOAT_EQ(value, -5.0F);
    // The needle Y axis answers with a valid 0 even without its device and after doMove(1). The
    // variable held -5 from the line above, so the 0 was really written.
    EXPECT_TRUE(needleY.getActualValue(value));
    EXPECT_FLOAT_EQ(value, 0.0F);
    // Comparing the objects rather than their contents would also reveal a new command that
    // happens to equal the old one.
    EXPECT_EQ(NBCI::CMsgNBCSetNeedleBarClutch::getLatest().get(), clutchCommandBefore.get());
}

TEST_F(LogicalAxes, theFeedY_sendsTheRangeFirstAndNoFeedWhileTheFeedDogIsDown)
{
    tapFfy();
    SWC::CSwcAxisFabricFeedY axis("CSwcAxisFabricFeedY");
    ASSERT_TRUE(axis.isDeviceAvailable());
    // The state carries a range but no position, so the axis knows its limits and has no actual
    // feed to compare with.
    publishFfy(PARI::CNullableValue<std::int32_t>(), PARI::CNullableValue<double>());
    // Parameter 55 tells whether the feed dog is up: true lets the feed through, false turns it
    // into 0.
    setCurrent(makeParameter(55, new PARI::CVariant(true)));
    axis.doMove(2.5F);
    settle();
    // No range was ever set on this axis, so it goes out as zeros. It accompanies the first feed
    // and is not repeated with the later ones.
    EXPECT_EQ(ffy(), (Lines{rangeLine(0.0F, 0.0F, 0.0F), "feed 2.5"}));
    EXPECT_DOUBLE_EQ(SWC::CSWCHelper::getFabricFeedY(), 2.5);
    setCurrent(makeParameter(55, new PARI::CVariant(false)));
    axis.doMove(2.5F);
    settle();
    // The requested 2.5 is replaced by 0 rather than dropped, so the device and the helper's feed
    // both learn that the fabric stands still.
    EXPECT_EQ(ffy(), Lines{"feed 0"});
    EXPECT_DOUBLE_EQ(SWC::CSWCHelper::getFabricFeedY(), 0.0);
    setCurrent(makeParameter(55, new PARI::CVariant(true)));
    // Beyond the device's range the feed is limited.
    axis.doMove(6.0F);
    settle();
    EXPECT_EQ(ffy(), Lines{"feed 4.5"});
}

TEST_F(LogicalAxes, anEqualFeed_isNotSentAgainUnlessTheDeviceStandsElsewhere)
{
    tapFfy();
    SWC::CSwcAxisFabricFeedY axis("CSwcAxisFabricFeedY");
    publishFfy(PARI::CNullableValue<std::int32_t>(), PARI::CNullableValue<double>());
    axis.doMove(2.0F);
    settle();
    // Empties the taps of the first range and feed, so the checks below see just what follows.
    ffy();
    // Within one step (0.045 mm) of the last feed: nothing.
    axis.doMove(2.04F);
    settle();
    EXPECT_TRUE(ffy().empty());
    // The device reports 1.0 mm: the same feed goes out again.
    publishFfy(PARI::CNullableValue<std::int32_t>(22), PARI::CNullableValue<double>(1.0));
    // The last command is unchanged, but the reported 1.0 mm is far more than one step away from
    // 2.04 mm. The comparison has to include the device's position, or a device standing elsewhere
    // would not be corrected.
    axis.doMove(2.04F);
    settle();
    EXPECT_EQ(ffy(), Lines{"feed 2.04"});
    // Moves disabled: nothing at all.
    SWC::CSwcLogicalAxis::setMovesEnabled(false);
    // -3 lies within the range and differs from the last feed, so nothing but the switch can hold
    // it back. The switch is static and counts for other axes too, which is why TearDown turns it
    // on again.
    axis.doMove(-3.0F);
    settle();
    EXPECT_TRUE(ffy().empty());
}

// The feed X is present while anything sends its state; the upper feed
// while anything listens to it, and it ignores changes below 0.001 mm.
TEST_F(LogicalAxes, theFeedXAndTheUpperFeed_followTheirDevicesRanges)
{
    CChannelTap& ffxFeeds = tap(FFXI::CMsgFFXSetWorkFeedMm::getClassChannel(), [](const MSGI::IMessage& message) {
        return "ffx " + number(static_cast<const FFXI::CMsgFFXSetWorkFeedMm&>(message).getFeedMm());
    });
    SWC::CSwcAxisFabricFeedX feedX("CSwcAxisFabricFeedX");
    EXPECT_FALSE(feedX.isDeviceAvailable());
    // The feed X is available just as long as the sender lives, so the state, the move and the
    // checks all have to happen inside this function. After it the axis counts as absent again.
    runOn(m_listenerThread, [&] {
        MSGI::IMsgSender sender(&FFXI::CMsgFFXWorkFeedStateChanged::getClassChannel());
        EXPECT_TRUE(feedX.isDeviceAvailable());
        auto* state = new FFXI::CMsgFFXWorkFeedStateChanged();
        state->setWorkFeedMinSteps(-20);
        state->setWorkFeedMaxSteps(20);
        state->setWorkFeedMinMm(-2.0F);
        state->setWorkFeedMaxMm(2.0F);
        sender.send(state);
        // The state just sent limits the feed to -2..2 mm, so the request for 3 goes out as 2.
        feedX.doMove(3.0F);
        float innerMin = 9.0F;
        feedX.getInnerMinValue(innerMin);
        EXPECT_FLOAT_EQ(innerMin, 0.0F);
    });
    settle();
    EXPECT_EQ(ffxFeeds.take(), Lines{"ffx 2"});
    EXPECT_FALSE(feedX.isDeviceAvailable());

    CChannelTap& upperFeeds = tap(UFYI::CMsgUFYSetWorkFeedMm::getClassChannel(), [](const MSGI::IMessage& message) {
        return "ufy " + number(static_cast<const UFYI::CMsgUFYSetWorkFeedMm&>(message).getFeedMm());
    });
    // The tap above is a receiver of the upper feed's command, which is all this axis needs to
    // count its device as present.
    SWC::CSwcAxisUpperFeedY upper("CSwcAxisUpperFeedY");
    ASSERT_TRUE(upper.isDeviceAvailable());
    auto* state = new UFYI::CMsgUFYWorkFeedStateChanged();
    state->setWorkFeedMinMm(3.0F);
    state->setWorkFeedMaxMm(6.0F);
    sendFromOutside(state);
    float value = 0.0F;
    upper.getMinValue(value);
    // The device reports its minimum as the positive amount 3, and the axis answers with the
    // negated value.
    EXPECT_FLOAT_EQ(value, -3.0F);
    upper.doMove(1.0F);
    // 1.0005 is 0.0005 mm away from the feed just sent and is dropped. The 7 that follows is
    // limited to the reported maximum, 6.
    upper.doMove(1.0005F);
    upper.doMove(7.0F);
    settle();
    EXPECT_EQ(upperFeeds.take(), (Lines{"ufy 1", "ufy 6"}));
}

// A state from outside with a position but no millimetres: the axis keeps
// its value and says so instead of asserting.
TEST_F(LogicalAxes, aStateWithoutMillimetres_keepsTheLastValue)
{
    tapFfy();
    SWC::CSwcAxisFabricFeedY axis("CSwcAxisFabricFeedY");
    publishFfy(PARI::CNullableValue<std::int32_t>(10), PARI::CNullableValue<double>());
    beginTrace();
    float value = 9.0F;
    EXPECT_FALSE(axis.getActualValue(value));
    const std::string trace = takeTrace();
    // The variable held 9, so the axis does write to it although the call returns false. What it
    // writes is its kept value, still 0 because no millimetres ever arrived.
    EXPECT_FLOAT_EQ(value, 0.0F);
    EXPECT_NE(trace.find("SWC/Error"), std::string::npos) << trace;
    EXPECT_TRUE(assertions().empty());
}

TEST_F(LogicalAxes, theNeedleX_sendsEveryCallInTheWindowWithItsNeighbours)
{
    tapNpx();
    SWC::CSwcAxisNeedlePositionX axis("CSwcAxisNeedlePositionX");
    ASSERT_TRUE(axis.isDeviceAvailable());
    publishNpx(PARI::CNullableValue<std::int32_t>());
    // The arguments are the previous, the current and the next position. The current 5 is limited
    // to 4.5, and with a single argument the value also stands for both neighbours. Unlike the
    // feed Y, the needle repeats an equal move, hence the two identical lines.
    axis.doMove(-1.0F, 5.0F, 2.0F);
    axis.doMove(1.5F);
    axis.doMove(1.5F);
    settle();
    EXPECT_EQ(npx(), (Lines{rangeLine(0.0F, 0.0F, 0.0F), "npx 4.5 last -1 next 2 b0", "npx 1.5 last 1.5 next 1.5 b0",
                            "npx 1.5 last 1.5 next 1.5 b0"}));
    float value = 0.0F;
    axis.getCommandedValue(value);
    EXPECT_FLOAT_EQ(value, 1.5F);
    publishNpx(PARI::CNullableValue<std::int32_t>(5));
    EXPECT_TRUE(axis.getActualValue(value));
    // Five steps of 0.18 mm make 0.9 mm. The reported position counts here, not the commanded 1.5.
    EXPECT_FLOAT_EQ(value, 0.9F);
}

TEST_F(LogicalAxes, theStitchRegulator_sendsTheLengthInMicrometres)
{
    CChannelTap& lengths = tap(ASLI::CMsgASLSetStitchLength::getClassChannel(), [](const MSGI::IMessage& message) {
        return std::to_string(static_cast<const ASLI::CMsgASLSetStitchLength&>(message).getStitchLength());
    });
    SWC::CSwcAxisZRG axis("CSwcAxisZRG");
    // The length goes out without its sign and times 1000, so -1.25 mm becomes 1250. An equal
    // length is sent again.
    axis.doMove(-1.25F);
    axis.doMove(-1.25F);
    axis.setMoveIsSuppressed(true);
    // While moves are suppressed the value is neither sent nor remembered: the actual value below
    // is still 1.25.
    axis.doMove(3.0F);
    settle();
    EXPECT_EQ(lengths.take(), (Lines{"1250", "1250"}));
    float value = 0.0F;
    EXPECT_TRUE(axis.getActualValue(value));
    EXPECT_FLOAT_EQ(value, 1.25F);
    // Its range: the defaults, then the regulator's.
    std::int32_t steps = 9;
    axis.getMinValue(value);
    EXPECT_FLOAT_EQ(value, -4.0F);
    axis.getInnerMaxValue(value);
    EXPECT_FLOAT_EQ(value, 0.4F);
    // No step size is known yet, so the number of steps is answered as 0 rather than left at 9.
    axis.getMaxSteps(steps);
    EXPECT_EQ(steps, 0);
    runOn(m_listenerThread, [] {
        ASLI::CMsgASLRange::CMsgASLRangeSender sender;
        // The message gives the smallest and largest length in micrometres and the step in
        // millimetres. The axis mirrors them around zero: -6 and -0.3 mm are the outer and inner
        // minimum, 6 / 0.05 = 120 the maximum and -0.3 / 0.05 = -6 the inner minimum in steps.
        sender.sendMsgASLRange(300, 6000, 0.05F);
    });
    axis.getMinValue(value);
    EXPECT_FLOAT_EQ(value, -6.0F);
    axis.getInnerMinValue(value);
    EXPECT_FLOAT_EQ(value, -0.3F);
    axis.getMaxSteps(steps);
    EXPECT_EQ(steps, 120);
    axis.getInnerMinSteps(steps);
    EXPECT_EQ(steps, -6);
}

TEST_F(LogicalAxes, theClutch_undoesADeclutchedStitchOnceWhenNoRequestStands)
{
    CChannelTap& commands = tap(NBCI::CMsgNBCSetNeedleBarClutch::getClassChannel(), [](const MSGI::IMessage& message) {
        return "command " + std::to_string(static_cast<const NBCI::CMsgNBCSetNeedleBarClutch&>(message).getCommand());
    });
    CChannelTap& enables = tap(NBCI::CMsgNBCEnableDeclutch::getClassChannel(), [](const MSGI::IMessage& message) {
        return std::string("enable ") +
               (static_cast<const NBCI::CMsgNBCEnableDeclutch&>(message).getNBCDeclutchIsEnabled() ? "1" : "0");
    });
    SWC::CSwcAxisNeedleBarClutch axis("CSwcAxisNeedleBarClutch");
    ASSERT_TRUE(axis.isDeviceAvailable());
    EXPECT_TRUE(axis.enableDeclutchPrimary(true));
    EXPECT_TRUE(axis.enableDeclutchSecondary(true));
    axis.doMove(true);
    EXPECT_TRUE(axis.disableDeclutchPrimary());
    EXPECT_TRUE(axis.disableDeclutchSecondary());
    axis.doMove(false);
    axis.doMove(false);
    settle();
    // Two requests and two withdrawals give three messages, with a single "enable 0" for both
    // withdrawals.
    EXPECT_EQ(enables.take(), (Lines{"enable 1", "enable 1", "enable 0"}));
    // The second doMove(false) sends nothing, because the clutch was already told to undo the
    // declutched stitch.
    EXPECT_EQ(commands.take(), (Lines{"command 1", "command 0"}));
    // The reported state wins over the last command.
    bool state = true;
    axis.getNeedleBarClutchState(state);
    EXPECT_FALSE(state);
    auto* reported = new NBCI::CMsgNBCStateChanged();
    reported->setNeedleBarClutchStateClutched(true);
    sendFromOutside(reported);
    state = false;
    // The last command was 0 and the variable starts as false, so the true can come from nowhere
    // but the reported state.
    EXPECT_TRUE(axis.evaluateNeedleBarClutchState(state));
    EXPECT_TRUE(state);
}

TEST_F(LogicalAxes, theThreadTension_isLimitedToOneAndNotSentWithinAHundredth)
{
    CParameterServer& server = serve(300);
    CStitchParameters processor;
    processor.m_parameters[14] = makeParameter(14, new PARI::CVariant(0.5F));
    SWC::CSWCHelper::setProcessor(&processor);
    SWC::CSwcAxisThreadTension axis("CSwcAxisThreadTension");
    ASSERT_TRUE(axis.isDeviceAvailable());
    axis.setMyThreadTensionValue(1.3F);
    axis.doMove();
    settle();
    EXPECT_EQ(server.take(), Lines{"300=1"});
    // The limit of 1 applies to what is sent; the axis keeps and returns the 1.3 it was given.
    EXPECT_FLOAT_EQ(axis.getMyThreadTension(), 1.3F);
    axis.doMove(1.004F);
    settle();
    EXPECT_TRUE(server.take().empty());
    // Offsets: the global (15) and the combination's (581) add to the shifted tension.
    setCurrent(makeParameter(15, new PARI::CVariant(0.1F)));
    processor.m_parameters[581] = makeParameter(581, new PARI::CVariant(0.05F));
    axis.setMyThreadTensionValue(0.2F);
    axis.setOffset(0.1F);
    axis.setEmphasis(2.0F);
    float tension = 0.0F;
    ASSERT_TRUE(axis.getVxkThreadTension(tension));
    // The two parameters contribute 0.1 + 0.05 = 0.15, which leaves 0.6 before they are added. The
    // tolerance is needed because these float sums are not exact.
    EXPECT_NEAR(tension, 0.75F, 1e-6);
    // Brings the emphasis back to the factor 1 and the offset to 0, the values that change
    // nothing.
    axis.reset();
    EXPECT_FLOAT_EQ(axis.getEmphasis(), 1.0F);
    EXPECT_FLOAT_EQ(axis.getOffset(), 0.0F);
    // Without the pattern's tension there is nothing to send.
    processor.m_parameters.erase(14);
    EXPECT_FALSE(axis.getVxkThreadTension(tension));
}

TEST_F(LogicalAxes, thePressure_saysAtEveryCallThat160IsMissingAndOnceThatItIsBack)
{
    CParameterServer& server = serve(160);
    CStitchParameters processor;
    processor.m_parameters[316] =
        makeParameter(316, new PARI::CVariant(0.5F), new PARI::CVariant(0.0F), new PARI::CVariant(1.0F));
    SWC::CSWCHelper::setProcessor(&processor);
    SWC::CSwcAxisPresserFootPressure axis("CSwcAxisPresserFootPressure");
    axis.setMappingIsActive(true);
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    const std::string invalid =
        "CSwcAxisPresserFootPressure::doMove()   param \"PARI::VXK_PRESSER_FOOT_PRESSURE\" is "
        "invalid --> assumed: Min = 0 and Max = 100";
    const std::string valid =
        "CSwcAxisPresserFootPressure::doMove()   param \"PARI::VXK_PRESSER_FOOT_PRESSURE\" is "
        "now valid and notified: Min = 10 and Max = 90";
    // Counts how often a line occurs in the trace, so the test can tell a message repeated at each
    // call from one given once. The search resumes one character after each hit, which ends the
    // loop at the end of the text.
    const auto count = [](const std::string& text, const std::string& line) {
        std::size_t found = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            ++found;
        }
        return found;
    };
    beginTrace();
    axis.doMove(0.5F);
    axis.doMove(0.4F);
    std::string trace = takeTrace();
    settle();
    EXPECT_EQ(count(trace, invalid), 2U) << trace;
    // With the range taken as 0..100, the fractions 0.5 and 0.4 become 50 and 40. The missing
    // parameter does not stop the request.
    EXPECT_EQ(server.take(), (Lines{"160=50", "160=40"}));
    // From here on parameter 160 exists with the range 10..90, which the next move picks up
    // without a new axis.
    setCurrent(makeParameter(160, new PARI::CVariant(50), new PARI::CVariant(10), new PARI::CVariant(90)));
    beginTrace();
    axis.doMove(0.3F);
    axis.doMove(0.6F);
    trace = takeTrace();
    settle();
    EXPECT_EQ(count(trace, valid), 1U) << trace;
    EXPECT_EQ(count(trace, invalid), 0U) << trace;
    // The fraction is still taken of 100, so 0.3 gives 30; spread over 10..90 it would give 34.
    EXPECT_EQ(server.take(), (Lines{"160=30", "160=60"}));
    // The range 10..90 is written back to parameter 316 as the fractions 0.1..0.9, once per call.
    // The two calls without parameter 160 left no entry.
    EXPECT_EQ(processor.m_ranges, (Lines{"316 0.1..0.9", "316 0.1..0.9"}));
    float value = 0.0F;
    EXPECT_TRUE(axis.getActualValue(value));
    // The actual value is the 50 stored in the table for parameter 160, not the 60 requested last.
    EXPECT_FLOAT_EQ(value, 50.0F);
}

TEST_F(LogicalAxes, theServer_handsTheAxesOutByRole)
{
    SWC::CSwcAxisServer& server = SWC::CSwcAxisServer::getInstance();
    EXPECT_EQ(server.getRelativeY(), server.getFabricFeedY());
    EXPECT_EQ(server.getRelativeX(), server.getFabricFeedX());
    EXPECT_EQ(server.getAbsoluteX(), server.getNeedlePositionX());
    EXPECT_EQ(server.getNeedleBarClutchRole(), server.getNeedleBarClutch());
    EXPECT_STREQ(server.getDefaultAxis()->getName(), "CSwcLogicalAxis");
    EXPECT_STREQ(server.getUpperFeedY()->getName(), "CSwcAxisUpperFeedY");
    // The relative Y role moves from the fabric feed to the stitch regulator, while the axis
    // objects stay the same. Code should ask the server for a role each time, since a pointer kept
    // from before would still lead to the old axis.
    EXPECT_TRUE(server.assignZRGRoles());
    EXPECT_EQ(server.getRelativeY(), server.getZRG());
    EXPECT_TRUE(server.assignRegularRoles());
    EXPECT_EQ(server.getRelativeY(), server.getFabricFeedY());
    // The server passes the flag on to its axes, the default axis included. TearDown destroys the
    // server, so neither the flag nor the roles reach the next test.
    server.setNotifyDifferentMaxTraversingRangeOnly(true);
    EXPECT_TRUE(server.getThreadTension()->getNotifyDifferentRangeOnly());
    EXPECT_TRUE(server.getDefaultAxis()->getNotifyDifferentRangeOnly());
}

}  // namespace
}  // namespace axestest
