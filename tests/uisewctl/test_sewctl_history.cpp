// The sewing history of the sewing controller over a data folder of the test's own: the items it keeps and their
// order, the settings stored and restored, the filters, the item's text, and "sewhistory.bin" written, read back
// after a restart, and read when it is of another version, cut short or garbled.
#include "SewControlFixture.h"

#include "UICSew/CUICSewModelHistory.h"
#include "UICSew/SewParamIds.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PCC/CCatalogEntry.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "support/CTempFolder.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace sewctltest {
namespace {

using History = UICSew::CUICSewModelHistory;
using Ids = std::vector<std::int32_t>;
using Lines = std::vector<std::string>;
namespace param = UICSew::param;

constexpr const char* kFile = "sewhistory.bin";
// Stitch settings of whole numbers.
constexpr std::int32_t kElongation = 183;
// Both ids are among the twenty history settings, so "213=7" in an expected line below is the skip
// setting with the value 7.
constexpr std::int32_t kSkip = 213;

// A catalog entry of a pattern with its object id and, when given, its number.
PCC::CCatalogNodeRef patternNode(std::int32_t objectId, std::int32_t number = -1)
{
    PCC::CCatalogNodeRef node(new PCC::CCatalogEntry("N" + std::to_string(objectId), nullptr));
    node->setProperty(devicetest::longParameter(param::VXK_PERSISTENT_OBJECT_ID, objectId));
    // The default of -1 leaves the number property off altogether; 0 is a number like any other
    // and is set.
    if (number >= 0) {
        node->setProperty(devicetest::longParameter(param::SEW_COMBINATION_NUMBER, number));
    }
    return node;
}

// A value as the notes show it.
std::string textOf(const PARI::CParameter& parameter)
{
    // A parameter without a value reads "-", and a value that is neither whole number, float nor
    // bool reads "?", so an unexpected type shows up in the compared lines instead of failing
    // here.
    const PARI::CVariant* value = parameter.getValue();
    if (value == nullptr) {
        return "-";
    }
    if (value->isLong()) {
        return std::to_string(value->getLong());
    }
    // Two fixed decimals keep the comparison independent of float rounding: 1.5 reads "1.50".
    if (value->isFloat()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value->getFloat()));
        return buffer;
    }
    if (value->isBool()) {
        return value->getBool() ? "true" : "false";
    }
    return "?";
}

// Serves the change requests of the history's settings and notes them.
class CSettingsOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Registers for every id the history can restore, so a request for any of them ends up in the
    // notes. The recorder is only referenced and has to outlive this object.
    explicit CSettingsOwner(CStateRecorder& states) : m_states(states)
    {
        for (const std::int32_t id : History::kHistoryParameterIds) {
            setServing(id, true);
        }
    }
    // The request is noted but not carried out: no changed value is sent back. The current values
    // therefore stay as the test set them, and a restore can be judged by its requests alone.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        m_states.note("request " + std::to_string(parameter->getId()) + "=" + textOf(*parameter));
    }

private:
    CStateRecorder& m_states;
};

// Runs a real history inside the recording control, with its file in a temporary folder. Whatever
// touches the history goes through onControl, so that it runs on the control's thread; results are
// copied out into locals that the test compares afterwards.
class SewHistory : public SewControlFixture {
protected:
    void SetUp() override
    {
        // Saved before anything else and put back as the last step of TearDown, so a test leaves
        // the working folder of the process as it found it.
        m_cwd = std::filesystem::current_path();
        std::filesystem::create_directories(m_folder.path() + "/bin/AppData");
        // The factory is installed before the base set-up, so everything started there already
        // works on the temporary folder. The program path lies in "bin", beside which file()
        // expects "AppData".
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        SewControlFixture::SetUp();
        // The table of current values is one for the whole process. Values left by an earlier test
        // would otherwise be stored with the first pattern added and spoil the expected settings.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // Only the notes of the test's own doubles.
        m_states.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
        for (const auto& device : m_devices) {
            device->giveReaders();
        }
        m_owner = makeOn<CSettingsOwner>(m_ui, m_states);
        // Tests compare with this count instead of 0, since assertions raised by earlier tests are
        // still in the list.
        m_assertionsBefore = assertions().size();
    }
    void TearDown() override
    {
        // The owner goes first, on the thread it was made on, while that thread and the recorder
        // it refers to still exist.
        destroyOn(m_ui, m_owner);
        SewControlFixture::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        FSAI::IAbstractFactory::destroyInstance();
        std::filesystem::current_path(m_cwd);
    }

    std::filesystem::path file() const { return std::filesystem::path(m_folder.path()) / "bin/AppData" / kFile; }

    // The controller started with a history of `maximum` items.
    History& startWith(std::int32_t maximum)
    {
        // The maximum is set before the history is handed out, so no test reads or adds under
        // another limit. The returned reference is not to be used once m_control has been ended
        // and reset.
        makeControl();
        onControl([maximum](CRecordingSewControl& control) { control.setHistoryMaximum(maximum); });
        return *m_control->getHistory();
    }
    // A restart of the sewing screens over the same data folder.
    History& restartWith(std::int32_t maximum)
    {
        // The old control has to be ended and gone before the next is made. Only the file carries
        // over, so what the new history shows was read from disk. A History reference from before
        // the restart is stale afterwards.
        endControl();
        m_control.reset();
        return startWith(maximum);
    }

    void add(History& history, std::int32_t objectId, std::int32_t number = -1)
    {
        onControl([&](CRecordingSewControl& /*control*/) { history.addEntry(patternNode(objectId, number)); });
    }
    // The object ids of the items, read (with the file) on the window thread.
    Ids ids(History& history)
    {
        Ids found;
        onControl([&](CRecordingSewControl& /*control*/) {
            // maximum() is the highest index, not the number of items: ten items give 9 and thus a
            // count of 10, and an empty history has to give a count of 0 so that the loop is
            // skipped.
            const auto count = static_cast<std::int32_t>(history.maximum()) + 1;
            for (std::int32_t index = 0; index < count; ++index) {
                found.push_back(history.getItem(index)->getPersistentObjectId());
            }
        });
        return found;
    }
    std::int32_t current(History& history)
    {
        // The start value -2 is no index; seeing it in a failure means the lambda did not run.
        std::int32_t index = -2;
        onControl([&](CRecordingSewControl& /*control*/) { index = history.getCurrentIndex(); });
        return index;
    }
    // The stored settings of item `index` as "id=value".
    Lines settingsOf(History& history, std::int32_t index)
    {
        Lines settings;
        onControl([&](CRecordingSewControl& /*control*/) {
            // The lines come in ascending order of the ids, not in the order the settings were
            // made: 213 set before 23 still reads "23=2", "213=6".
            for (const auto& [id, parameter] : history.getItem(index)->getHistoryValues().getParameters()) {
                settings.push_back(std::to_string(id) + "=" + textOf(*parameter));
            }
        });
        return settings;
    }

    // A current parameter: its DEFAULT value, and its TEMP value when `changed`.
    static void setCurrent(std::int32_t id, std::int32_t value, bool changed)
    {
        // The constructor's value alone counts as a default. Only the extra setValue below marks
        // the setting as changed for the pattern, which decides whether the history stores it.
        PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
        if (changed) {
            parameter->setValue(new PARI::CVariant(value));
        }
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(parameter);
        // Waits for the message to be handled; a pattern added straight afterwards would otherwise
        // be stored with the settings from before.
        settle();
    }

    // The readers the devices opened and the change requests, in their order.
    Lines loadsAndRequests()
    {
        Lines kept;
        // Taking the notes also empties the recorder, so each call returns only what happened
        // since the one before, and a second call without new events returns nothing.
        for (const std::string& line : m_states.take()) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test.
            if (line.rfind("device openReader ", 0) == 0 || line.rfind("request ", 0) == 0) {
                kept.push_back(line);
            }
        }
        return kept;
    }

    // An empty part matches any text, so a result of 0 for it means that the history traced
    // nothing at all at that level.
    std::size_t historyLines(std::int32_t level, const std::string& part)
    {
        return traceRecorder().countLines(TCSI::Channel::UICSew, level, part);
    }

    // The bytes of a file of `count` items (object ids 1 to count, the newest first), written by a history.
    std::string fileOf(std::int32_t count)
    {
        // The maximum equals the count, so no item is dropped while the file is built. A file left
        // by an earlier call is read first: after fileOf(1), fileOf(30) starts with item 1, adds
        // it again without a duplicate and ends with thirty items.
        History& history = startWith(count);
        for (std::int32_t id = 1; id <= count; ++id) {
            add(history, id);
        }
        // The control is ended here so that the caller can replace the file and have the next
        // start read it.
        endControl();
        m_control.reset();
        return testsupport::readFile(file());
    }

    testsupport::CTempFolder m_folder;
    std::filesystem::path m_cwd;
    std::unique_ptr<CSettingsOwner> m_owner;
    // The recorder keeps the assertions of the whole program run.
    std::size_t m_assertionsBefore{0};
};

// The two loops complete each other: the count rules out a twenty-first id between 0 and 900, and
// the list says which twenty they are.
TEST_F(SewHistory, isHistoryParameter_holdsTheTwentyStitchSettings_andNothingBesides)
{
    std::int32_t count = 0;
    for (std::int32_t id = 0; id <= 900; ++id) {
        count += History::isHistoryParameter(id) ? 1 : 0;
    }
    EXPECT_EQ(count, 20);
    for (const std::int32_t id :
         {12, 13, 14, 23, 34, 37, 128, 167, 183, 203, 213, 214, 215, 216, 302, 303, 304, 334, 395, 408}) {
        EXPECT_TRUE(History::isHistoryParameter(id)) << id;
    }
}

TEST_F(SewHistory, maximumTen_anEleventhPatternDropsTheOldest_andBecomesItemZeroAndCurrent)
{
    History& history = startWith(10);
    for (std::int32_t id = 1; id <= 11; ++id) {
        add(history, id);
    }
    EXPECT_EQ(ids(history), (Ids{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(current(history), 0);
}

TEST_F(SewHistory, reAddingItemZero_keepsOrderAndCurrent_andAnItemFurtherDownMovesToTheFront)
{
    History& history = startWith(10);
    for (std::int32_t id = 1; id <= 5; ++id) {
        add(history, id);
    }
    // The node is a new object with the same object id, so the item has to be found by its id and
    // not by the node's address. In the order 5, 4, 3, 2, 1 the id 2 is at index 3.
    onControl([&](CRecordingSewControl& /*control*/) { history.findCurrent(patternNode(2)); });
    ASSERT_EQ(current(history), 3);
    // Item 0 again: only its settings are taken anew.
    setCurrent(param::SEW_PATTERN_REPEAT_COUNT, 4, true);
    add(history, 5);
    EXPECT_EQ(ids(history), (Ids{5, 4, 3, 2, 1}));
    // The current index stays on item 3: adding item 0 again does not make it current, unlike the
    // move to the front below.
    EXPECT_EQ(current(history), 3);
    EXPECT_EQ(settingsOf(history, 0), (Lines{"23=4"}));
    // Item 3 moves to the front with the settings of now.
    setCurrent(param::SEW_PATTERN_REPEAT_COUNT, 6, true);
    add(history, 2);
    EXPECT_EQ(ids(history), (Ids{2, 5, 4, 3, 1}));
    EXPECT_EQ(current(history), 0);
    EXPECT_EQ(settingsOf(history, 0), (Lines{"23=6"}));
    // Each item keeps its own copy of the settings: the value 6 set later must not reach the item
    // stored with 4.
    EXPECT_EQ(settingsOf(history, 1), (Lines{"23=4"}));
}

TEST_F(SewHistory, onlySettingsChangedForThePattern_areStored_andTheFamilyIndexAlways)
{
    History& history = startWith(10);
    setCurrent(param::SEW_PATTERN_FAMILY_INDEX, 2, false);  // only a default: stored all the same
    setCurrent(kElongation, 5, false);                      // only a default: not stored
    setCurrent(kSkip, 7, true);                             // changed for the pattern: stored
    setCurrent(param::SEW_PATTERN_TYPE, 3, true);           // no history setting
    // The settings are taken at the moment of adding, so all four have to be current before this
    // line.
    add(history, 1);
    EXPECT_EQ(settingsOf(history, 0), (Lines{"203=2", "213=7"}));
}

TEST_F(SewHistory, patternsThatCannotBeKept_areNotAdded)
{
    struct Case {
        const char* name;
        std::int32_t maximum;
        PCC::CCatalogNodeRef node;
    };
    const Case cases[] = {
        {"no node", 10, {}},
        {"no object id", 10, PCC::CCatalogNodeRef(new PCC::CCatalogEntry("X", nullptr))},
        {"history off", 0, patternNode(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        History& history = startWith(c.maximum);
        onControl([&](CRecordingSewControl& /*control*/) { history.addEntry(c.node); });
        EXPECT_EQ(ids(history), Ids{});
        // A refused pattern must not cause a save either. The check works for each case only
        // because none of the cases writes the file they share.
        EXPECT_FALSE(std::filesystem::exists(file()));
        endControl();
        m_control.reset();
    }
}

TEST_F(SewHistory, choosingAnItem_selectsItsPattern_andRestoresItsSettingsOnceLoaded)
{
    History& history = startWith(10);
    // Two patterns of "Practical" with settings of their own.
    setCurrent(param::SEW_PATTERN_REPEAT_COUNT, 3, true);
    // Object id 101 belongs to the pattern the device opens as "P1". Once 103 is added it stands
    // at index 1, the one chosen below.
    add(history, 101);
    setCurrent(param::SEW_PATTERN_REPEAT_COUNT, 5, true);
    setCurrent(kSkip, 8, true);
    add(history, 103);
    // Throws away the notes of the preparation, so that the next call sees only the effects of the
    // choice.
    m_states.take();
    onControl([&](CRecordingSewControl& /*control*/) {
        history.setValue(1.0f);
        // The choice only starts the loading; the settings wait until the pattern is loaded,
        // because the load has to come first in the notes below.
        EXPECT_FALSE(history.isRestoreDone());
    });
    settle();
    // Only the repeat count is requested: the skip setting was changed after 101 had been added
    // and belongs to 103 alone.
    EXPECT_EQ(loadsAndRequests(), (Lines{"device openReader P1", "request 23=3"}));
    onControl([&](CRecordingSewControl& control) {
        EXPECT_EQ(control.getRememberedEntry()->getNodeName(), "P1");
        EXPECT_EQ(history.getCurrentIndex(), 1);
        EXPECT_TRUE(history.isRestoreDone());
        // With the restore done, a further call must send no request; otherwise later loads would
        // override what the user has set since.
        history.restoreSettings();
    });
    settle();
    EXPECT_EQ(loadsAndRequests(), Lines{}) << "restored once";
}

TEST_F(SewHistory, aSecondChoiceBeforeTheRestore_replacesThePendingOne)
{
    History& history = startWith(10);
    setCurrent(param::SEW_PATTERN_REPEAT_COUNT, 3, true);
    add(history, 101);
    setCurrent(param::SEW_PATTERN_REPEAT_COUNT, 5, true);
    setCurrent(kSkip, 8, true);
    add(history, 103);
    m_states.take();
    onControl([&](CRecordingSewControl& /*control*/) {
        // Both choices and the restore happen within one call on the control's thread, so the load
        // of the first pattern cannot finish in between and use up its pending settings.
        history.setValue(1.0f);
        history.setValue(0.0f);
        history.restoreSettings();
    });
    settle();
    Lines requests = loadsAndRequests();
    // Item 0 is pattern 103 with 23=5 and 213=8. A request 23=3 would mean that the settings of
    // 101, chosen first, had survived.
    std::erase_if(requests, [](const std::string& line) { return line.rfind("request ", 0) != 0; });
    // The loads that follow find the restore done.
    EXPECT_EQ(requests, (Lines{"request 23=5", "request 213=8"}));
}

// The cases build on each other: the filters stay in the history from one case to the next, so
// their order must not change.
TEST_F(SewHistory, setFilter_keepsOneFilterPerId_andTellsEachItemWhetherItAgrees)
{
    History& history = startWith(10);
    onControl([&](CRecordingSewControl& /*control*/) {
        // Item 1 is allowed in combination mode and says nothing about sideway motion, item 2 is
        // not allowed and has sideway motion, and item 3 has neither property.
        PCC::CCatalogNodeRef allowed = patternNode(1);
        allowed->setProperty(devicetest::boolParameter(param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE, true));
        PCC::CCatalogNodeRef refused = patternNode(2);
        refused->setProperty(devicetest::boolParameter(param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE, false));
        refused->setProperty(devicetest::boolParameter(param::SEW_PATTERN_HAS_SIDEWAY_MOTION, true));
        history.addEntry(patternNode(3));
        history.addEntry(refused);
        history.addEntry(allowed);
    });
    struct Case {
        const char* name;
        PARI::CParameterRef filter;
        Ids filtered;
        std::vector<bool> agreeing;  // items 1, 2, 3 (ids 1, 2, 3)
    };
    auto withValue = [](std::int32_t id, bool value) { return devicetest::boolParameter(id, value); };
    auto withoutValue = [](std::int32_t id) { return PARI::CParameterRef(new PARI::CParameter(id)); };
    // An item agrees if no filter contradicts a property it has; a missing property counts as
    // agreement, so item 3 agrees throughout. With 116=false and 120=false, item 1 fails on 116
    // and item 2 still fails on 120. Once 120 is removed, item 2 agrees.
    const Case cases[] = {
        {"combination mode",
         withValue(param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE, true),
         {116},
         {true, false, true}},
        {"upper feed", withValue(param::SEW_PATTERN_HAS_SIDEWAY_MOTION, false), {116, 120}, {true, false, true}},
        {"combination mode replaced",
         withValue(param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE, false),
         {116, 120},
         {false, false, true}},
        {"120 without a value removes it",
         withoutValue(param::SEW_PATTERN_HAS_SIDEWAY_MOTION),
         {116},
         {false, true, true}},
        {"none removes all", {}, {}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onControl([&](CRecordingSewControl& /*control*/) {
            history.setFilter(c.filter);
            Ids filtered;
            for (const auto& [id, parameter] : history.getFilters().getParameters()) {
                filtered.push_back(id);
            }
            EXPECT_EQ(filtered, c.filtered);
            for (std::int32_t index = 0; index < 3; ++index) {
                History::CHistoryItem* item = history.getItem(index);
                // The expectation is looked up by object id, 1 to 3, and not by position, so this
                // check does not depend on the order of the items.
                EXPECT_EQ(item->isAgreeing(), c.agreeing[static_cast<std::size_t>(item->getPersistentObjectId() - 1)])
                    << item->getPersistentObjectId();
                // The agreement does not show: the item is enabled while the machine stands.
                EXPECT_TRUE(item->isEnabled());
            }
        });
    }
}

TEST_F(SewHistory, anItemsText_isItsNumber_andItHasNoPictureWithoutAThumbnail)
{
    History& history = startWith(10);
    struct Case {
        PARI::CParameterRef number;
        std::string text;
    };
    // The number can be of any value type: 1.5 is shown with two decimals, a text of 120
    // characters is cut to 99, and an entry without the property gives an empty text.
    const Case cases[] = {
        {devicetest::longParameter(param::SEW_COMBINATION_NUMBER, 17), "17"},
        {PARI::CParameterRef(new PARI::CParameter(param::SEW_COMBINATION_NUMBER, new PARI::CVariant(1.5f))), "1.50"},
        {devicetest::stringParameter(param::SEW_COMBINATION_NUMBER, std::string(120, 'x')), std::string(99, 'x')},
        {{}, ""},
    };
    std::int32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        onControl([&](CRecordingSewControl& /*control*/) {
            // A new object id for each case makes the pattern a new item 0; with a repeated id the
            // case would look at an item added before.
            PCC::CCatalogNodeRef node = patternNode(id++);
            if (!c.number.isNull()) {
                node->setProperty(c.number);
            }
            history.addEntry(node);
            History::CHistoryItem* item = history.getItem(0);
            const char* text = item->textProvider()->text();
            // A missing text and an empty one are treated alike, as building a std::string from a
            // null pointer is not allowed.
            EXPECT_EQ(std::string(text != nullptr ? text : ""), c.text);
            EXPECT_EQ(item->bitmapProvider(), nullptr);
        });
    }
}

// The file.

TEST_F(SewHistory, anEmptyHistory_isWrittenAsVersionOneAndNoItems)
{
    History& history = startWith(10);
    onControl([&](CRecordingSewControl& /*control*/) { history.save(); });
    // Two little-endian numbers of four bytes, version 1 and count 0. The explicit length of 8 is
    // needed because the literal contains zero bytes, at the first of which the string would
    // otherwise end.
    EXPECT_EQ(testsupport::readFile(file()), std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8));
}

TEST_F(SewHistory, theItems_andTheirSettings_areReadBackAfterARestart)
{
    History& history = startWith(10);
    setCurrent(kSkip, 9, true);
    add(history, 101, 1);
    setCurrent(kSkip, 6, true);
    setCurrent(param::SEW_PATTERN_REPEAT_COUNT, 2, true);
    add(history, 102, 2);
    const std::string bytes = testsupport::readFile(file());
    ASSERT_GE(bytes.size(), 8U);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8));

    History& again = restartWith(10);
    // Newest first on disk as in memory: 102 was added last and comes back as item 0.
    EXPECT_EQ(ids(again), (Ids{102, 101}));
    EXPECT_EQ(settingsOf(again, 0), (Lines{"23=2", "213=6"}));
    EXPECT_EQ(settingsOf(again, 1), (Lines{"213=9"}));
    onControl([&](CRecordingSewControl& /*control*/) {
        // The number of the entry is stored in the file as well; the text "1" can only come from
        // there, since this history never saw the original node.
        EXPECT_EQ(std::string(again.getItem(1)->textProvider()->text()), "1");
        // Reading alone writes nothing.
        again.findCurrent(patternNode(101));
        EXPECT_EQ(again.getCurrentIndex(), 1);
    });
    EXPECT_EQ(testsupport::readFile(file()), bytes);
    EXPECT_EQ(historyLines(TCSI::kError, ""), 0U);
}

TEST_F(SewHistory, aFileOfAnotherVersion_isIgnored_andOverwrittenByTheNextChange)
{
    // Version 2, a count of 1 and seven bytes that form no item, 15 bytes in all. The version has
    // to be judged before the items; reading on would report damage, and the test expects no error
    // line.
    testsupport::writeFile(file(), std::string("\x02\x00\x00\x00\x01\x00\x00\x00garbage", 15));
    History& history = startWith(10);
    EXPECT_EQ(ids(history), Ids{});
    EXPECT_EQ(historyLines(TCSI::kError, ""), 0U);
    add(history, 7);
    const std::string bytes = testsupport::readFile(file());
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    // The new file has to be readable again, not merely start with the right header.
    EXPECT_EQ(ids(restartWith(10)), Ids{7});
}

TEST_F(SewHistory, thirtyItemsReadWithAMaximumOfTen_giveTheTenNewest_andTheRestIsNeverRead)
{
    const std::string one = fileOf(1);
    const std::string thirty = fileOf(30);
    // The header takes 8 bytes and the rest of the one-item file is the item. The next line
    // confirms that all thirty items have this size, which the cut after the tenth relies on.
    const std::size_t itemSize = one.size() - 8;
    ASSERT_EQ(thirty.size(), 8 + 30 * itemSize);
    // Everything after the tenth item is garbage: it is never read.
    testsupport::writeFile(file(), thirty.substr(0, 8 + 10 * itemSize) + std::string(100, '\xff'));
    traceRecorder().clearLines();
    History& history = startWith(10);
    EXPECT_EQ(ids(history), (Ids{30, 29, 28, 27, 26, 25, 24, 23, 22, 21}));
    // The header still promises thirty items. If the reader went beyond its maximum of ten, it
    // would meet the garbage and report damage.
    EXPECT_EQ(historyLines(TCSI::kError, ""), 0U);
}

TEST_F(SewHistory, aFileCutShort_givesTheItemsBeforeTheCut_andOneErrorLine)
{
    const std::string two = fileOf(2);
    const std::size_t itemSize = (two.size() - 8) / 2;
    struct Case {
        std::size_t length;
        Ids read;
    };
    // The lengths cut the file inside the version, inside the count, after the header, within the
    // first item, exactly behind it and within the second. Since the newest item is written first,
    // the one that survives is id 2. A cut exactly between items is still damage, because the
    // header says two.
    const Case cases[] = {
        {0, {}},
        {3, {}},
        {6, {}},
        {8, {}},
        {8 + itemSize / 2, {}},
        {8 + itemSize, {2}},
        {8 + itemSize + 5, {2}},
        {two.size() - 1, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        testsupport::writeFile(file(), two.substr(0, c.length));
        traceRecorder().clearLines();
        History& history = startWith(10);
        EXPECT_EQ(ids(history), c.read);
        // An empty file has a message of its own; any other cut is reported as damage, once and
        // not for each missing item.
        EXPECT_EQ(historyLines(TCSI::kError, c.length == 0 ? "cannot be read" : "sewhistory.bin is damaged"), 1U);
        EXPECT_EQ(assertions().size(), m_assertionsBefore);
        endControl();
        m_control.reset();
    }
}

TEST_F(SewHistory, aFileWithAnUnknownIdOrValueType_givesTheItemsBefore_andIsWrittenWholeAtTheNextChange)
{
    const std::string two = fileOf(2);
    const std::size_t itemSize = (two.size() - 8) / 2;
    // The second item's entry values: count (4 bytes), then the id (2 bytes) and the type (2 bytes).
    const std::size_t idAt = 8 + itemSize + 4;
    struct Case {
        const char* name;
        std::size_t at;
        std::string bytes;
        const char* pariLine;
    };
    // Little-endian values: 84 03 is 0x0384, the id 900; 63 00 is type 99; ff ff ff 7f is
    // 2147483647, a count the file cannot hold and the reader must not loop over or reserve for.
    const Case cases[] = {
        {"unknown id", idAt, std::string("\x84\x03", 2), "No valid ParamId: 900. Stop!"},
        {"unknown type", idAt + 2, std::string("\x63\x00", 2), nullptr},
        {"huge count", idAt - 4, std::string("\xff\xff\xff\x7f", 4), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged = two;
        damaged.replace(c.at, c.bytes.size(), c.bytes);
        testsupport::writeFile(file(), damaged);
        traceRecorder().clearLines();
        History& history = startWith(10);
        EXPECT_EQ(ids(history), Ids{2});
        EXPECT_EQ(historyLines(TCSI::kError, "sewhistory.bin is damaged; 1 items read"), 1U);
        if (c.pariLine != nullptr) {
            EXPECT_EQ(traceRecorder().countLines(TCSI::Channel::PARI, TCSI::kError, c.pariLine), 1U);
        }
        EXPECT_EQ(assertions().size(), m_assertionsBefore);
        add(history, 5);
        // Item 1 was lost with the damage, and the rewritten file holds the added 5 and the
        // surviving 2. Reading it back after a restart shows that none of the damaged bytes were
        // left behind.
        EXPECT_EQ(ids(restartWith(10)), (Ids{5, 2}));
        endControl();
        m_control.reset();
    }
}

TEST_F(SewHistory, garbledFiles_neverAssert_andGiveOnlyItemsOfTheFile)
{
    const std::string three = fileOf(3);
    // A fixed seed: the same garbled files on every run.
    std::mt19937 random(183);
    std::uniform_int_distribution<std::size_t> position(0, three.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    History& history = startWith(10);
    for (int round = 0; round < 60; ++round) {
        std::string garbled = three;
        // One to four bytes are overwritten, depending on the round: one in round 0, four in round
        // 3. A position can be hit twice, and the new byte can equal the old one.
        for (int flips = 0; flips < 1 + round % 4; ++flips) {
            garbled[position(random)] = static_cast<char>(byte(random));
        }
        // Every fifth round, twelve of the sixty, also cuts the file. The new length is at most
        // one byte less than the full size and can be 0.
        if (round % 5 == 0) {
            garbled.resize(position(random));
        }
        testsupport::writeFile(file(), garbled);
        onControl([&](CRecordingSewControl& control) {
            auto* fresh = new History(&control);
            // The history is reference counted: the test takes a reference of its own before using
            // it and gives it back with release() instead of deleting the object.
            fresh->retain();
            fresh->setMaximumItems(10);
            fresh->load();
            // Only the number of items is checked, since a changed byte can still give a valid
            // item with another id or value. A garbled count must not produce more items than the
            // three that were written.
            EXPECT_LE(fresh->getItemCount(), 3U) << round;
            fresh->release();
        });
    }
    EXPECT_EQ(assertions().size(), m_assertionsBefore);
    (void)history;
}

}  // namespace
}  // namespace sewctltest
