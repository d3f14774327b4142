// The shipped stitch loop ("_stitch_run.xml" with its step "_stitch.xml") on a queue the test fills, with the shaft,
// the module's moves and the parameters standing in as commands of the test. The test turns the shaft: it lets the
// needle leave its top whenever the loop waits for that, and the shaft reaches its next top when a step has ended
// (the latest a slow machine comes there): a stop asked for by then holds the shaft at that top; otherwise the
// shaft turns once more and the needle goes down wherever the hoop then stands.
#include "../commands/ScriptFilesFixture.h"
#include "HoopStandIn.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdFactory.h"
#include "EBYI/CMsgEBYStitchingStarted.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "EBYI/IEbyHoop.h"
#include "EBYI/MessageCreators.h"
#include "EMMCmd/CDriveSpeedItem.h"
#include "EMMCmd/CEbyDesign.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmd/IModuleMoveParameters.h"
#include "EMMCmd/ScriptCommandCreators.h"
#include "EXYI/CMsgEXYSetReleaseAngle.h"
#include "EXYI/MessageCreators.h"
#include "MSGI/IMsgReceiver.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = EMMCmd::CDriveSpeedItem;
using SPlace = std::pair<std::int32_t, std::int32_t>;

// The shaft and the module as the stand-in commands see them.
class CShaft {
public:
    void reset(std::int32_t refuseMove, bool stopTimesOut = false)
    {
        std::lock_guard lock(m_mutex);
        m_state = SState{};
        m_state.refuseMove = refuseMove;
        m_state.stopTimesOut = stopTimesOut;
    }
    // The stop asked for: the shaft stops at its next top; false when the drive does not answer.
    bool stop()
    {
        std::lock_guard lock(m_mutex);
        ++m_state.stops;
        if (m_state.stopTimesOut) {
            m_state.log.push_back("stop timed out");
            return false;
        }
        m_state.stopAsked = true;
        m_state.log.push_back("stop");
        return true;
    }
    // A move released while the shaft turns; false when the module refuses it.
    bool moveRunning(std::int32_t x, std::int32_t y)
    {
        std::lock_guard lock(m_mutex);
        if (++m_state.moves == m_state.refuseMove) {
            m_state.log.push_back("move refused");
            return false;
        }
        m_state.hoop = {x, y};
        m_state.log.push_back("move " + std::to_string(x) + " " + std::to_string(y));
        return true;
    }
    void moveStanding(std::int32_t x, std::int32_t y)
    {
        std::lock_guard lock(m_mutex);
        m_state.hoop = {x, y};
        m_state.log.push_back("standing move " + std::to_string(x) + " " + std::to_string(y));
    }
    // The module's attach line.
    void setAttached(bool attached)
    {
        std::lock_guard lock(m_mutex);
        m_state.attached = attached;
    }
    bool attached()
    {
        std::lock_guard lock(m_mutex);
        return m_state.attached;
    }
    void banStart(std::int32_t disable)
    {
        std::lock_guard lock(m_mutex);
        m_state.log.push_back("ban " + std::to_string(disable));
    }
    // The shaft at its top: the turn under way ends with its penetration where the hoop stands; the shaft stays
    // there when its stop was asked for, and turns on otherwise.
    void top()
    {
        std::lock_guard lock(m_mutex);
        m_state.log.push_back("top");
        if (!m_state.turning) {
            return;
        }
        m_state.penetrations.push_back(m_state.hoop);
        m_state.turning = !m_state.stopAsked;
    }
    bool turning()
    {
        std::lock_guard lock(m_mutex);
        return m_state.turning;
    }
    std::vector<SPlace> penetrations()
    {
        std::lock_guard lock(m_mutex);
        return m_state.penetrations;
    }
    std::vector<std::string> log()
    {
        std::lock_guard lock(m_mutex);
        return m_state.log;
    }
    std::int32_t stops()
    {
        std::lock_guard lock(m_mutex);
        return m_state.stops;
    }

private:
    struct SState {
        bool turning{true};
        bool stopAsked{false};
        bool stopTimesOut{false};
        bool attached{true};
        std::int32_t stops{0};
        std::int32_t moves{0};
        std::int32_t refuseMove{-1};
        SPlace hoop{0, 0};
        std::vector<SPlace> penetrations;
        std::vector<std::string> log;
    };
    std::mutex m_mutex;
    SState m_state;
};

CShaft& shaft()
{
    static CShaft instance;
    return instance;
}

void setVariable(CMDI::ICmd& command, const std::string& name, double value)
{
    if (CMDI::CCmdSession* session = command.getSession()) {
        session->getVariableContext(true)->setVariable(name, value);
    }
}

// A stand-in command: `Stand::run(command, values)` does its work on the attributes `Stand::kNames` (integers, or
// variable names in `texts`) and answers whether it succeeds.
template <typename Stand> class CStandIn : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = Stand::kClassName;
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override
    {
        for (std::size_t i = 0; i < Stand::kNumbers.size(); ++i) {
            context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>(Stand::kNumbers[i], m_numbers[i]));
        }
        for (std::size_t i = 0; i < Stand::kTexts.size(); ++i) {
            context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>(Stand::kTexts[i], m_texts[i]));
        }
    }
    void doExecute() override
    {
        if (Stand::run(*this, m_numbers, m_texts)) {
            this->notifySuccessful();
        } else {
            this->notifyFailed();
        }
    }

private:
    std::array<std::int32_t, Stand::kNumbers.size()> m_numbers{};
    std::array<std::string, Stand::kTexts.size()> m_texts{};
};

template <std::size_t N> using Names = std::array<const char*, N>;

// The module's attach line read.
struct SReadAttached {
    static constexpr const char* kClassName = "CCmdIOPDigitalInputToVariable";
    static constexpr Names<0> kNumbers{};
    static constexpr Names<2> kTexts{"Name", "Variable"};
    static bool run(CMDI::ICmd& command, const auto&, const auto& texts)
    {
        setVariable(command, texts[1], shaft().attached() ? 1 : 0);
        return true;
    }
};
// The shaft's stop: the shaft reports that it stands ("running" follows the shaft).
struct SStop {
    static constexpr const char* kClassName = "CCmdUSCStopResume";
    static constexpr Names<2> kNumbers{"SoftStop", "TimeoutMs"};
    static constexpr Names<0> kTexts{};
    static bool run(CMDI::ICmd& command, const auto&, const auto&)
    {
        if (!shaft().stop()) {
            return false;
        }
        setVariable(command, "running", 0);
        return true;
    }
};
struct SBanStart {
    static constexpr const char* kClassName = "CCmdUMSDisableStart";
    static constexpr Names<1> kNumbers{"Disable"};
    static constexpr Names<0> kTexts{};
    static bool run(CMDI::ICmd&, const auto& numbers, const auto&)
    {
        shaft().banStart(numbers[0]);
        return true;
    }
};
struct SMaxSpeed {
    static constexpr const char* kClassName = "CCmdUMSPositionSetMaxSpeed";
    static constexpr Names<2> kNumbers{"UseBrake", "Permanent"};
    static constexpr Names<2> kTexts{"WindowName", "MaxSpeed"};
    static bool run(CMDI::ICmd&, const auto&, const auto&) { return true; }
};
struct SMoveRunning {
    static constexpr const char* kClassName = "CCmdEMMMoveModuleDriveRunning";
    static constexpr Names<2> kNumbers{"PositionX", "PositionY"};
    static constexpr Names<1> kTexts{"Variable"};
    static bool run(CMDI::ICmd&, const auto& numbers, const auto&)
    {
        return shaft().moveRunning(numbers[0], numbers[1]);
    }
};
struct SMoveStanding {
    static constexpr const char* kClassName = "CCmdEMMMoveModuleToHoopPosition";
    static constexpr Names<3> kNumbers{"PositionX", "PositionY", "TimeoutMs"};
    static constexpr Names<0> kTexts{};
    static bool run(CMDI::ICmd&, const auto& numbers, const auto&)
    {
        shaft().moveStanding(numbers[0], numbers[1]);
        return true;
    }
};
struct SKeepIndex {
    static constexpr const char* kClassName = "CCmdPARVariableToParameterConfirmed";
    static constexpr Names<1> kNumbers{"TimeoutMs"};
    static constexpr Names<2> kTexts{"ParamName", "Variable"};
    static bool run(CMDI::ICmd&, const auto&, const auto&) { return true; }
};
// No stitch index kept: the run begins with the queue's first item.
struct SReadIndex {
    static constexpr const char* kClassName = "CCmdPARParameterToVariable";
    static constexpr Names<1> kNumbers{"UpdatePermanently"};
    static constexpr Names<2> kTexts{"ParamName", "Variable"};
    static bool run(CMDI::ICmd&, const auto&, const auto&) { return false; }
};
struct SStatus {
    static constexpr const char* kClassName = "CCmdEMMStitchingStatus";
    static constexpr Names<0> kNumbers{};
    static constexpr Names<0> kTexts{};
    static bool run(CMDI::ICmd&, const auto&, const auto&) { return true; }
};
struct SHoopAt {
    static constexpr const char* kClassName = "CCmdEBYGetHoopPosition";
    static constexpr Names<1> kNumbers{"CmdId"};
    static constexpr Names<2> kTexts{"PositionX", "PositionY"};
    static bool run(CMDI::ICmd& command, const auto&, const auto& texts)
    {
        setVariable(command, texts[0], 0);
        setVariable(command, texts[1], 0);
        return true;
    }
};
// After each step that goes on: the shaft at its next top, the needle there.
struct STop {
    static constexpr const char* kClassName = "CCmdTestShaftTop";
    static constexpr Names<0> kNumbers{};
    static constexpr Names<0> kTexts{};
    static bool run(CMDI::ICmd& command, const auto&, const auto&)
    {
        shaft().top();
        setVariable(command, "atTop", 1);
        return true;
    }
};

// The queue of the test: its items from `front` on, as the design data keep them.
class CListedDesign : public EMMCmd::CEbyDesign {
public:
    double getStitchingTimeFactor() override { return 1.0; }
    std::int32_t getGenerationValue() override { return 0; }
    double getStitchTime(std::int32_t, std::int32_t) override { return 60.0; }
    double getColourChangeTime() override { return 10.0; }
    std::int32_t getStitchCount() override { return 100; }
    void loadBuffer() override { refill(); }
    void processBuffer() override
    {
        ++m_front;
        refill();
    }
    void setItems(std::vector<EMMCmd::CDriveSpeedItem> items)
    {
        m_items = std::move(items);
        m_front = 0;
        refill();
    }

private:
    void refill()
    {
        emptyBuffer();
        for (std::size_t i = m_items.size(); i > m_front; --i) {
            pushFrontBufferItem(std::make_unique<EMMCmd::CDriveSpeedItem>(m_items[i - 1]));
        }
    }
    std::vector<EMMCmd::CDriveSpeedItem> m_items;
    std::size_t m_front{0};
};

// A hoop that holds every position; it stands where the loop last said.
class CEffectiveHoop : public emmtest::CHoopStandIn {
public:
    std::int32_t getPositionX() override { return m_x; }
    std::int32_t getPositionY() override { return m_y; }
    bool isPositionInEffectiveHoop(std::int32_t, std::int32_t) override { return true; }
    void setPositionX(std::int32_t x) override { m_x = x; }
    void setPositionY(std::int32_t y) override { m_y = y; }

private:
    std::atomic<std::int32_t> m_x{0};
    std::atomic<std::int32_t> m_y{0};
};

class CNoRelease : public EMMCmd::IModuleMoveParameters {
public:
    double getEfRelease(std::int32_t) override { return 50.0; }
};

class CMoveParametersCreator : public EMMCmd::IModuleCmdCreator {
public:
    EMMCmd::IGetEbyHoopType* getHoopTypeDetector() override { return nullptr; }
    EMMCmd::IEbyStartPositionIsInHoopArea* createStartPositionIsInHoopArea() override { return nullptr; }
    EMMCmd::IMoveModuleDriveRunning* createMoveModuleDriveRunning() override { return nullptr; }
    EMMCmd::IMoveModuleOffset* createMoveModuleOffset() override { return nullptr; }
    EMMCmd::IModuleMoveParameters* createModuleMoveParameters() override { return new CNoRelease(); }
    EMMCmd::IMoveModuleToReferencePosition* createMoveModuleToReferencePosition() override { return nullptr; }
};

// The stop reasons announced, in order.
class CStopReasons : public MSGI::IMsgReceiver {
public:
    CStopReasons() : IMsgReceiver(&EBYI::CMsgEBYStitchingStopped::getClassChannel()) {}
    void receive(const MSGI::IMessage& message) override
    {
        std::lock_guard lock(m_mutex);
        m_reasons.push_back(static_cast<const EBYI::CMsgEBYStitchingStopped&>(message).getStopReason());
    }
    std::vector<std::int32_t> reasons()
    {
        std::lock_guard lock(m_mutex);
        return m_reasons;
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_reasons;
};

// A receiver that lets the messages of `channel` go (the loop's messages need one to be sent).
class CIgnored : public MSGI::IMsgReceiver {
public:
    explicit CIgnored(MSGI::IMsgChannel* channel) : IMsgReceiver(channel) {}
    void receive(const MSGI::IMessage&) override {}
};

EMMCmd::CDriveSpeedItem item(std::int32_t kind, std::int32_t x, std::uint32_t index)
{
    EMMCmd::CDriveSpeedItem made;
    made.setKind(kind);
    made.setPosition(x, 0);
    made.setOffset(10, 0);
    made.setStitchIndex(index);
    made.setSpeed(400);
    return made;
}

// Ordinary stitches at x = 10, 20, ... (indices 1, 2, ...), then `last` items of the kinds given.
std::vector<EMMCmd::CDriveSpeedItem> stitchesThen(std::int32_t stitches, const std::vector<std::int32_t>& last)
{
    std::vector<EMMCmd::CDriveSpeedItem> items;
    for (std::int32_t i = 1; i <= stitches; ++i) {
        items.push_back(item(Kind::kStitch, 10 * i, static_cast<std::uint32_t>(i)));
    }
    for (const std::int32_t kind : last) {
        const auto next = static_cast<std::int32_t>(items.size()) + 1;
        items.push_back(item(kind, 10 * next, static_cast<std::uint32_t>(next)));
    }
    return items;
}

std::vector<SPlace> placesOf(std::int32_t stitches)
{
    std::vector<SPlace> places;
    for (std::int32_t i = 1; i <= stitches; ++i) {
        places.emplace_back(10 * i, 0);
    }
    return places;
}

// The last ban on the start, if any, was lifted.
void expectStartNotBanned(const std::vector<std::string>& log)
{
    const auto ban =
        std::find_if(log.rbegin(), log.rend(), [](const std::string& line) { return line.starts_with("ban"); });
    if (ban != log.rend()) {
        EXPECT_EQ(*ban, "ban 0") << ::testing::PrintToString(log);
    }
}

constexpr int kOffAtTheStart = -2;

class StitchLoopScripts : public cmdtest::ScriptFilesFixture {
protected:
    void SetUp() override
    {
        ScriptFilesFixture::SetUp();
        enterDataDirectory("/tmp/vxk_stitch_loop_XXXXXX");
        EBYI::registerMessageCreators();
        EXYI::registerMessageCreators();
        EMMCmd::registerCommandCreators();
        CMDI::registerCommand<CStandIn<SStop>>();
        CMDI::registerCommand<CStandIn<SBanStart>>();
        CMDI::registerCommand<CStandIn<SMaxSpeed>>();
        CMDI::registerCommand<CStandIn<SMoveRunning>>();
        CMDI::registerCommand<CStandIn<SMoveStanding>>();
        CMDI::registerCommand<CStandIn<SKeepIndex>>();
        CMDI::registerCommand<CStandIn<SReadIndex>>();
        CMDI::registerCommand<CStandIn<SStatus>>();
        CMDI::registerCommand<CStandIn<SHoopAt>>();
        CMDI::registerCommand<CStandIn<STop>>();
        CMDI::registerCommand<CStandIn<SReadAttached>>();
        m_design = makeOn<CListedDesign>(m_scriptThread);
        delete EBYI::IEbyDesign::setInstance(m_design.get());
        EBYI::IEbyHoop::setInstance(new CEffectiveHoop());
        m_creator = std::make_unique<CMoveParametersCreator>();
        EMMCmd::IModuleCmdCreator::setInstance(m_creator.get());
        m_reasons = makeOn<CStopReasons>(m_scriptThread);
        m_started = makeOn<CIgnored>(m_scriptThread, &EBYI::CMsgEBYStitchingStarted::getClassChannel());
        m_release = makeOn<CIgnored>(m_scriptThread, &EXYI::CMsgEXYSetReleaseAngle::getClassChannel());

        const std::string shipped = std::string(VXK_SOURCE_DIR) + "/data/AppData/embroideryscripts.zip/";
        std::string run = testsupport::readFile(shipped + "_stitch_run.xml");
        const std::string step = "embroideryscripts.zip|_stitch.xml";
        const std::size_t at = run.find(step);
        ASSERT_NE(at, std::string::npos);
        run.replace(at, step.size(), "step.xml");
        writeFile("run.xml", run);
        writeFile("stitch.xml", testsupport::readFile(shipped + "_stitch.xml"));
        writeFile("step.xml", cmdtest::makeScript({cmdtest::element("CCmdFromFile", "<FileName>stitch.xml</FileName>"),
                                                   cmdtest::element(STop::kClassName)}));
    }
    void TearDown() override
    {
        finish();
        settle();
        destroyOn(m_scriptThread, m_reasons);
        destroyOn(m_scriptThread, m_started);
        destroyOn(m_scriptThread, m_release);
        EBYI::IEbyDesign::setInstance(nullptr);
        destroyOn(m_scriptThread, m_design);
        EBYI::IEbyHoop::destroyInstance();
        m_creator.reset();
        leaveDataDirectory();
        ScriptFilesFixture::TearDown();
    }

    // One run from the pedal's press, the shaft turning: the needle leaves its top whenever the loop waits for it.
    // Answers the run's result ("running" when it never ended); the last turn ends at the top where the shaft stops.
    // With `moduleOffAt`, the module is taken off while the loop waits for the needle to leave its top in that turn
    // (counted from 0), or is off from the start (`kOffAtTheStart`).
    std::string runWithThePedal(const std::vector<EMMCmd::CDriveSpeedItem>& items, std::int32_t refuseMove = -1,
                                int moduleOffAt = -1, bool stopTimesOut = false)
    {
        shaft().reset(refuseMove, stopTimesOut);
        shaft().setAttached(moduleOffAt != kOffAtTheStart);
        onScriptThread([&] { m_design->setItems(items); });
        const std::string script =
            cmdtest::makeScript({cmdtest::element("CCmdSetVariable", "<Name>allowed</Name><Value>1</Value>"),
                                 cmdtest::element("CCmdSetVariable", "<Name>running</Name><Value>1</Value>"),
                                 cmdtest::element("CCmdSetVariable", "<Name>atTop</Name><Value>1</Value>"),
                                 cmdtest::element("CCmdFromFile", "<FileName>run.xml</FileName>")});
        if (!start(script)) {
            return "not loaded";
        }
        for (int turn = 0; turn < 100 && m_client.getResult() == "running"; ++turn) {
            settle();
            if (turn == moduleOffAt) {
                shaft().setAttached(false);
            }
            onScriptThread([this] {
                if (m_executer != nullptr) {
                    m_executer->getSession().getVariableContext(true)->setVariable("atTop", 0);
                }
            });
        }
        settle();
        if (m_client.getResult() != "running") {
            shaft().top();
        }
        return m_client.getResult();
    }

    std::unique_ptr<CListedDesign> m_design;
    std::unique_ptr<CMoveParametersCreator> m_creator;
    std::unique_ptr<CStopReasons> m_reasons;
    std::unique_ptr<CIgnored> m_started;
    std::unique_ptr<CIgnored> m_release;
};

// The last stitch before a stitch outside the hoop, or before the design's end, stops the shaft in its own turn:
// the needle goes down at each stitch once, never again at the last one, the stitch outside is not moved to, and
// the stop is asked for once; the ban on the start is lifted when the stop is announced.
TEST_F(StitchLoopScripts, theStitchBeforeAStop_stopsTheShaftInItsOwnTurn)
{
    struct SCase {
        const char* name;
        std::int32_t stitches;
        std::int32_t kind;
    };
    for (const SCase& c : {SCase{"outside the hoop after one", 1, Kind::kOutsideHoop},
                           SCase{"outside the hoop after four", 4, Kind::kOutsideHoop},
                           SCase{"end of the design after four", 4, Kind::kEndOfDesign}}) {
        SCOPED_TRACE(c.name);
        const std::size_t announced = m_reasons->reasons().size();
        EXPECT_EQ(runWithThePedal(stitchesThen(c.stitches, {c.kind, Kind::kStitch})), "successful");
        EXPECT_EQ(shaft().penetrations(), placesOf(c.stitches));
        EXPECT_FALSE(shaft().turning());
        EXPECT_EQ(shaft().stops(), 1);
        const std::vector<std::string> log = shaft().log();
        // The stop follows the last stitch's move before the shaft's next top.
        const std::string lastMove = "move " + std::to_string(10 * c.stitches) + " 0";
        const auto move = std::find(log.begin(), log.end(), lastMove);
        ASSERT_NE(move, log.end());
        EXPECT_LT(std::find(move, log.end(), "stop"), std::find(move, log.end(), "top"))
            << ::testing::PrintToString(log);
        EXPECT_EQ(
            std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("move"); }),
            c.stitches);
        expectStartNotBanned(log);
        const std::vector<std::int32_t> reasons = m_reasons->reasons();
        EXPECT_EQ(std::vector<std::int32_t>(reasons.begin() + static_cast<std::ptrdiff_t>(announced), reasons.end()),
                  std::vector<std::int32_t>{c.kind});
    }
}

// A step that fails on its way (the module refuses a move, the queue ends without an end of the design) stops the
// shaft at the top after that turn and announces a stop as the user's, so the run ends and the pedal can go on from
// the stitch reached; the turn in which the move failed still took the needle down where the hoop stood.
TEST_F(StitchLoopScripts, aStepThatFails_stopsTheShaft_andEndsTheRun)
{
    struct SCase {
        const char* name;
        std::vector<EMMCmd::CDriveSpeedItem> items;
        std::int32_t refuseMove;
    };
    const std::vector<SCase> cases = {{"the third move refused", stitchesThen(6, {Kind::kEndOfDesign}), 3},
                                      {"the queue ends after two stitches", stitchesThen(2, {}), -1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t announced = m_reasons->reasons().size();
        EXPECT_EQ(runWithThePedal(c.items, c.refuseMove), "successful");
        EXPECT_FALSE(shaft().turning());
        EXPECT_EQ(shaft().stops(), 1);
        EXPECT_EQ(shaft().penetrations(), (std::vector<SPlace>{{10, 0}, {20, 0}, {20, 0}}));
        const std::vector<std::int32_t> reasons = m_reasons->reasons();
        EXPECT_EQ(std::vector<std::int32_t>(reasons.begin() + static_cast<std::ptrdiff_t>(announced), reasons.end()),
                  std::vector<std::int32_t>{3});
        expectStartNotBanned(shaft().log());
    }
}

// The module taken off while the machine stitches: the stitch under way is the last one made, the shaft is stopped in
// its turn (the needle does not go down there again), no move follows, and the stop is announced as the user's, the
// start no longer banned. Off already when the pedal starts the shaft: nothing is moved, the turn the pedal began is
// the only one.
TEST_F(StitchLoopScripts, theModuleTakenOff_stopsTheShaftInTheStitchsTurn_andAnnouncesAStopByTheUser)
{
    struct SCase {
        const char* name;
        int offAt;
        std::vector<SPlace> penetrations;
    };
    const std::vector<SCase> cases = {{"taken off in the third turn", 2, placesOf(3)},
                                      {"off at the start", kOffAtTheStart, {{0, 0}}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t announced = m_reasons->reasons().size();
        EXPECT_EQ(runWithThePedal(stitchesThen(8, {Kind::kEndOfDesign}), -1, c.offAt), "successful");
        EXPECT_FALSE(shaft().turning());
        EXPECT_EQ(shaft().stops(), 1);
        EXPECT_EQ(shaft().penetrations(), c.penetrations);
        const std::vector<std::string> log = shaft().log();
        const auto moves =
            std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("move"); });
        EXPECT_EQ(static_cast<std::size_t>(moves), c.offAt == kOffAtTheStart ? 0U : c.penetrations.size());
        if (moves > 0) {
            const std::string lastMove = "move " + std::to_string(10 * moves) + " 0";
            const auto move = std::find(log.begin(), log.end(), lastMove);
            ASSERT_NE(move, log.end()) << ::testing::PrintToString(log);
            EXPECT_LT(std::find(move, log.end(), "stop"), std::find(move, log.end(), "top"))
                << ::testing::PrintToString(log);
        }
        expectStartNotBanned(log);
        const std::vector<std::int32_t> reasons = m_reasons->reasons();
        EXPECT_EQ(std::vector<std::int32_t>(reasons.begin() + static_cast<std::ptrdiff_t>(announced), reasons.end()),
                  std::vector<std::int32_t>{3});
    }
}

// A failed stitch whose stop the drive does not answer: the run waits 10 s for the shaft to stand, no longer, says so,
// and ends, the stop announced as the user's; the loop then takes the shaft as standing, so that the next start of
// the pedal begins a run again.
TEST_F(StitchLoopScripts, aStopThatTimesOutAfterAFailedStitch_endsTheRunAfter10s)
{
    beginTrace();
    EXPECT_EQ(runWithThePedal(stitchesThen(6, {Kind::kEndOfDesign}), 3, -1, true), "running");
    EXPECT_EQ(m_reasons->reasons(), std::vector<std::int32_t>{3});
    advance(9990);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("The shaft did not stop: the stitch loop waits for the next start"), std::string::npos)
        << trace;
    EXPECT_EQ(m_reasons->reasons(), std::vector<std::int32_t>{3});
    expectStartNotBanned(shaft().log());
}

}  // namespace
