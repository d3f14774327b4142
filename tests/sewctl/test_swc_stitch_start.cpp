// The stitch manager's machine around a start of sewing, and the combination starter's restarts.
#include "SWC/CStitchManager.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcConfiguration.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/CStateRecorder.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "CSwcControllerStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The ids turn up as plain numbers in the expected lines, such as "122@1=0" for a write of this
// parameter.
constexpr std::int32_t kSewLmsIsActive = 122;
constexpr std::int32_t kSewLengthControlMode = 82;
constexpr std::int32_t kVxkTieUpStitches = 394;

// A processor whose combination has the given per-pattern parameters.
class CPatternProcessor : public USP::CUniversalSewingProcessor {
public:
    // Looks up by parameter id and pattern and ignores segment and action. Pattern -1 holds a
    // value for the whole combination, and a missing entry gives an empty reference.
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t /*segment*/,
                                                std::int32_t /*action*/) override
    {
        const auto found = parameters.find({paramId, pattern});
        return found == parameters.end() ? PARI::CParameterRef() : found->second;
    }
    // Gives the number of patterns, not the last index: with 4 the valid patterns are 0 to 3.
    void getActualPositionValidated(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) override
    {
        patterns = patternCount;
        segments = 1;
        actions = 1;
    }
    bool isCombinationEmpty() override { return patternCount == 0; }
    // All three parts differ from 0 and from each other, so a test can see which of them the code
    // uses.
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = 2;
        segment = 1;
        action = 3;
    }
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool /*notifyObservers*/, bool /*notifyElements*/, bool /*forced*/,
                             std::int32_t /*layer*/) override
    {
        // Writes id, pattern and value, for example "122@3=0" for switching parameter 122 off in
        // pattern 3. A write without an address shows pattern -1.
        written.push_back(std::to_string(parameter->getId()) + "@" +
                          std::to_string(position == nullptr ? -1 : position->patternIndex) + "=" +
                          std::to_string(parameter->getValue()->getBool()));
        return true;
    }
    // Goes into the same list as the parameter writes, so the order between the two can be
    // checked.
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t /*flag*/) override
    {
        written.push_back("rewind " + std::to_string(pattern) + " " + std::to_string(segment) + " " +
                          std::to_string(action));
        return true;
    }

    std::int32_t patternCount{0};
    std::map<std::pair<std::int32_t, std::int32_t>, PARI::CParameterRef> parameters;
    Lines written;
};

// Records what the stitch manager and the starter ask of the controller.
class CRecordingController : public swctest::CSwcControllerStub {
public:
    // Called on the thread "SWC" as well as on the test's own thread, so the list is locked.
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }
    // Hands over the lines and leaves the list empty, so each check sees just what happened since
    // the one before.
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

    // Marks the moment the start is released; its place among the other lines is what the start
    // tests compare.
    void confirmReadyForStart(std::int32_t value) override { add("confirm " + std::to_string(value)); }
    void publishElementPointerIndex(std::int32_t mode) override { add("publishPointer " + std::to_string(mode)); }
    bool notifyMachineStarted() override
    {
        add("machineStarted");
        return false;
    }
    void setCommandSourcePosition(std::int32_t index) override { add("sourcePosition " + std::to_string(index)); }
    void restartCombination(std::int32_t kind) override { add("restartCombination " + std::to_string(kind)); }
    // Records no line. The answer decides whether the starter asks for tie-up stitches when no
    // setting says otherwise.
    bool resetSewingWorker(bool /*clear*/) override { return resetAnswer; }
    void insertTieUpStitches(bool /*value*/) override { add("tieUp"); }
    bool initCombination(std::int32_t pattern) override
    {
        add("initCombination " + std::to_string(pattern));
        return true;
    }
    const SWC::CSwcConfiguration* getConfiguration() override { return configuration; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return processor; }
    // Notes the id alone; the value of the parameter is not part of the line.
    void queueParameterChanged(const PARI::CParameterRef& parameter) override
    {
        add("publish " + std::to_string(parameter->getId()));
    }

    bool resetAnswer{false};
    // Both pointers are null until a test sets them and are not owned here, so the objects must
    // live as long as the manager or starter may ask for them.
    const SWC::CSwcConfiguration* configuration{nullptr};
    USPI::IUniversalSewingProcessor* processor{nullptr};

private:
    std::mutex m_mutex;
    Lines m_lines;
};

// The stitch manager and the starter on the thread "SWC": requests made in
// one turn of it see each other's pending events.
class SwcStitchStartTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
    }
    // The value table is shared by the whole process. Releasing it keeps the tie-up setting stored
    // by one test from deciding the next.
    void TearDown() override
    {
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    void run(const std::function<void()>& work) { runOn(m_thread, work); }

    // The shipped configuration with the start question taken by events or not.
    static std::unique_ptr<SWC::CSwcConfiguration> configuration(bool useEvents)
    {
        std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
        // The match runs from the opening tag to the next "<", which the replacement puts back so
        // that the closing tag stays whole.
        text = std::regex_replace(
            text, std::regex("<UseEventsForNotifyImmediatelyBeforeStart>[^<]*<"),
            std::string("<UseEventsForNotifyImmediatelyBeforeStart>") + (useEvents ? "1" : "0") + "<");
        auto made = std::make_unique<SWC::CSwcConfiguration>();
        // The reader gets the address and length of the changed text, which stays in place until
        // the configuration has been read.
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*made);
        return made;
    }

    CRecordingController m_controller;
    OMThread* m_thread{nullptr};
};

TEST_F(SwcStitchStartTest, editingAndSelection_twoEnterEditingAreOneEvent_twoInvalidationsAreTwo)
{
    CStateRecorder recorder;
    auto manager = std::make_unique<SWC::CStitchManager>(m_thread);
    recorder.watch(*manager);
    manager->setItsISewingController(&m_controller);
    // Starting enters the first states. Settling and emptying the recorder keeps those entries out
    // of the lines checked below.
    ASSERT_TRUE(manager->startBehavior());
    settle();
    recorder.take();

    // In one turn the second call finds the event of the first still pending and adds none, so
    // there is one transition and no dropped event.
    run([&] {
        manager->enterEditing();
        manager->enterEditing();
    });
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition sewing->selected", "Exit sewing", "Enter editing", "Enter selected"}));
    EXPECT_TRUE(manager->isEditing());

    // Invalidations are not merged. The first event leads to "deselected", where the second has no
    // transition and shows up as "Drop".
    run([&] {
        manager->invalidateSelection();
        manager->invalidateSelection();
    });
    EXPECT_EQ(recorder.take(), (Lines{"Transition selected->deselected", "Exit selected", "Enter deselected",
                                      "Drop evSWCSelectionInvalidated#4"}));
    EXPECT_TRUE(manager->isSelectionInvalid());
    EXPECT_EQ(m_controller.take(), (Lines{"publishPointer 0"}));

    // Tie-up release and post-processing come back to the same leaf.
    manager->releaseTieUpStitches();
    settle();
    const Lines lines = recorder.take();
    ASSERT_FALSE(lines.empty());
    // Just the last line is compared, because the states passed on the way back are not the point
    // here.
    EXPECT_EQ(lines.back(), "Enter deselected");
    // The pointer is published before and after the tie-up request, the second time on coming back
    // to "deselected".
    EXPECT_EQ(m_controller.take(), (Lines{"publishPointer 0", "tieUp", "publishPointer 0"}));

    manager->toSwcQuitEditing();
    // Read straight after the call without settling, so the end of editing must already have taken
    // effect.
    EXPECT_FALSE(manager->isEditing());
    EXPECT_FALSE(manager->isSelectionInvalid());
    manager.reset();
}

TEST_F(SwcStitchStartTest, startSewing_withoutEventsConfirmsBeforeReturning_withEventsAfterTwoQueuePasses)
{
    auto manager = std::make_unique<SWC::CStitchManager>(m_thread);
    manager->setItsISewingController(&m_controller);
    ASSERT_TRUE(manager->startBehavior());
    settle();

    const std::unique_ptr<SWC::CSwcConfiguration> synchronous = configuration(false);
    m_controller.configuration = synchronous.get();
    // "returned" is noted in the same turn as the call, so its place shows whether the
    // confirmation came inside startSewing or later.
    run([&] {
        manager->startSewing(7);
        m_controller.add("returned");
    });
    EXPECT_EQ(m_controller.take(), (Lines{"confirm 7", "returned"}));

    const std::unique_ptr<SWC::CSwcConfiguration> queued = configuration(true);
    m_controller.configuration = queued.get();
    CStateRecorder recorder;
    recorder.watch(*manager);
    run([&] {
        manager->startSewing(8);
        m_controller.add("returned");
    });
    EXPECT_EQ(m_controller.take(), (Lines{"returned", "confirm 8"}));
    // The two transitions are the two passes: "sewing" is first entered again by itself, then
    // together with its parent "working". The confirmation waits until both are done.
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition sewing->sewing", "Exit sewing", "Enter sewing", "Transition working->sewing",
                     "Exit sewing", "Exit working", "Enter working", "Enter sewing"}));
    // The manager goes first, while the configurations reachable through the controller and the
    // recorder watching it still exist.
    manager.reset();
}

TEST_F(SwcStitchStartTest, startSewing_inDeselectedSelectsThePatternFromItsStartBeforeConfirming)
{
    CPatternProcessor processor;
    m_controller.processor = &processor;
    auto manager = std::make_unique<SWC::CStitchManager>(m_thread);
    manager->setItsISewingController(&m_controller);
    ASSERT_TRUE(manager->startBehavior());
    manager->enterEditing();
    manager->invalidateSelection();
    settle();
    // Drops the lines from entering "deselected", so the first "publishPointer 0" below belongs to
    // the start.
    m_controller.take();

    // The start first repairs the selection and confirms last. A confirmation before the rewind
    // would let sewing begin at the old position.
    run([&] { manager->startSewing(0); });
    // The actual position is pattern 2, segment 1, action 3.
    EXPECT_EQ(m_controller.take(),
              (Lines{"publishPointer 0", "sourcePosition 2", "restartCombination 1", "machineStarted", "confirm 0"}));
    // Of the position 2, 1, 3 just the pattern is used; -1 -1 goes to its beginning, not to the
    // action where the machine stood.
    EXPECT_EQ(processor.written, (Lines{"rewind 2 -1 -1"}));
    EXPECT_FALSE(manager->isEditing());
    EXPECT_FALSE(manager->isSelectionInvalid());
    manager.reset();
}

TEST_F(SwcStitchStartTest, starter_lmsStartWithoutLmsPatternRewindsToPatternZero_kind4DoesNothing)
{
    CPatternProcessor processor;
    m_controller.processor = &processor;
    SWC::CSwcCombinationStarter starter(&m_controller, m_thread);
    ASSERT_TRUE(starter.startBehavior());
    settle();

    // "returned" comes before "initCombination 0", so the start is queued and done in a later
    // turn.
    run([&] {
        starter.startAtLmsPattern();
        m_controller.add("returned");
    });
    EXPECT_EQ(m_controller.take(), (Lines{"returned", "initCombination 0"}));
    EXPECT_EQ(processor.written, (Lines{"rewind 0 -1 -1"}));
    // With no pattern found the start index stays at -1, although the rewind goes to pattern 0.
    EXPECT_EQ(starter.getStartPatternIndex(), -1);

    // The rewind of the first half would otherwise make the check for an empty list fail.
    processor.written.clear();
    starter.restartCombination(4);
    EXPECT_TRUE(m_controller.take().empty());
    EXPECT_TRUE(processor.written.empty());
}

TEST_F(SwcStitchStartTest, starter_tieUpSettingZeroReleasesNoTieUp_unsetTheWorkerDecides)
{
    SWC::CSwcCombinationStarter starter(&m_controller, m_thread);
    // With no tie-up setting stored, the answer of the sewing worker decides, and true leads to
    // the tie-up.
    m_controller.resetAnswer = true;
    starter.restartAt(2, 1, 0);
    EXPECT_EQ(m_controller.take(), (Lines{"tieUp"}));

    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kVxkTieUpStitches), new PARI::CVariant(std::int32_t{0}))));
    // The worker would still answer true, so the stored 0 takes precedence over it.
    starter.restartAt(2, 1, 0);
    EXPECT_TRUE(m_controller.take().empty());
}

TEST_F(SwcStitchStartTest, starter_lmsInPatternsOneAndThreeGivesIndexThree_andClearsBoth)
{
    CPatternProcessor processor;
    processor.patternCount = 4;
    // Both patterns share one parameter object. The processor records writes without storing them,
    // so the clearing can be seen in the list alone.
    const PARI::CParameterRef on(
        new PARI::CParameter(static_cast<std::uint16_t>(kSewLmsIsActive), new PARI::CVariant(true)));
    processor.parameters[{kSewLmsIsActive, 1}] = on;
    processor.parameters[{kSewLmsIsActive, 3}] = on;
    processor.parameters[{kSewLengthControlMode, -1}] = PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kSewLengthControlMode), new PARI::CVariant(std::int32_t{5})));
    m_controller.processor = &processor;
    SWC::CSwcCombinationStarter starter(&m_controller, m_thread);

    starter.findLengthControlPatterns();
    // Two patterns carry the mark and the later one wins: 3, not 1.
    EXPECT_EQ(starter.getLmsPatternIndex(), 3);
    EXPECT_EQ(starter.getManualPatternIndex(), -1);
    // Every marked pattern is switched off, in rising order, including pattern 1, which was not
    // chosen.
    EXPECT_EQ(processor.written, (Lines{"122@1=0", "122@3=0"}));
}

}  // namespace
