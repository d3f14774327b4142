// The sewing side's combination suppliers: single mode with its settings kept per combination, combination mode with insertion, removal and replacement of patterns.
#include "SupplyTestUser.h"

#include "USP/CElementTreePacker.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USP/IElementTreeEditor.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPropertyStream.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IReceiveDataCB.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "support/CConsoleTraceTest.h"
#include "support/CPersistenceStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using stitchproctest::CSupplyTestErrors;
using stitchproctest::CSupplyTestUser;
using USP::CElementRef;
namespace Param = USP::Param;

// Hands the packer a copy of its combination under its object id, or fails.
class CTreeReader : public SDDI::CDeviceCatalogReader {
public:
    // The reader keeps the tree and gives out copies, so one reader can serve several loads in a
    // test. A null tree is allowed and stands for a stored object that holds no combination.
    CTreeReader(CElementRef tree, std::uint16_t objectId) : myTree(std::move(tree)), myObjectId(objectId) {}
    // The argument's value isn't used: choosing this constructor is what makes every read fail.
    explicit CTreeReader(bool) : myFails(true) {}

    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& object) override
    {
        // The caller passes a general serialisable object. Anything but a packer is refused with
        // false and left as it was.
        auto* packer = dynamic_cast<USP::CElementTreePacker*>(&object);
        if (myFails || packer == nullptr) {
            return false;
        }
        // The id is set before the tree is looked at, so a packer that ends up without a
        // combination still carries its object id.
        packer->setObjectId(myObjectId);
        // A stored packer may hold no combination.
        if (!myTree) {
            packer->clear();
            return true;
        }
        // Without the copy, changes a test makes to the loaded combination would reach the stored
        // tree. A speed set to 500 would then come back from the reader itself, and the tests
        // couldn't tell it from settings the supplier had kept.
        const CElementRef copy = myTree->makeDeepCopy();
        packer->setElementTree(static_cast<USP::CCombination*>(copy.get()));
        return true;
    }

private:
    CElementRef myTree;
    std::uint16_t myObjectId{0};
    bool myFails{false};
};

// Gives the same answer to every write, and counts and copies before it answers. A refused write
// is therefore visible too, which lets a test tell a refusal from a write that was never tried.
class CAnswerWriter : public SDDI::CDeviceCatalogWriter {
public:
    explicit CAnswerWriter(bool answer) : myAnswer(answer) {}
    using SDDI::CDeviceCatalogWriter::write;
    bool write(SERI::IComplexType& object) override
    {
        ++writes;
        if (auto* packer = dynamic_cast<USP::CElementTreePacker*>(&object);
            packer != nullptr && packer->getElementTree() != nullptr) {
            // The copy freezes the tree at this moment; what the supplier does with its own tree
            // afterwards doesn't show here. A write without a tree leaves the copy of an earlier
            // write in place, while the counter still rises.
            written = CElementRef(packer->getElementTree())->makeDeepCopy();
        }
        return myAnswer;
    }
    int writes{0};
    // A copy of the tree as it was written.
    CElementRef written;

private:
    bool myAnswer;
};

// Keeps property streams by object id, answering every store at once.
class CStreamStore : public testsupport::CPersistenceStandIn {
public:
    using testsupport::CPersistenceStandIn::loadObject;
    // Succeeds when three things hold: the object is a property stream, the class name is
    // "PropertyStream" and something was stored under the object's id. Otherwise the object stays
    // unchanged. The object must not be null, as its id is read before the checks.
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        auto* stream = dynamic_cast<USP::CPropertyStream*>(object);
        const auto found = streams.find(object->getObjectId());
        if (stream == nullptr || className != "PropertyStream" || found == streams.end()) {
            return false;
        }
        stream->setContent(found->second);
        return true;
    }
    // The result reaches the callback before this method returns, so a test can look at the
    // streams and the trace right after the supplier's call. A second store under the same id
    // replaces the first. With failing set, the map keeps what it had and the callback gets the
    // failure result.
    void storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback) override
    {
        auto* stream = dynamic_cast<USP::CPropertyStream*>(object);
        if (stream != nullptr && !failing) {
            streams[stream->getObjectId()] = stream->getContent();
        }
        callback->receiveResult(stream != nullptr && !failing ? PLAI::kResultSuccess : PLAI::kResultFailure);
    }

    // The map belongs to the test and not to a supplier, so its content outlives one processor and
    // can be read by another.
    std::map<std::uint16_t, std::string> streams;
    bool failing{false};
};

class SwcCombinationSupplierFixture : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // The switch is static and so shared by every processor in the process. TearDown() turns
        // it off again, or tests that expect it off would depend on the order in which they run.
        USP::CProcessor::setGlobalSwitch(true);
        processor.prepareLinks(true);
        processor.registerErrorHandler(&errors);
        processor.registerUserCB(&user);
        // Both suppliers get the same store. An empty map therefore says that neither mode has
        // stored anything.
        manager().getSingleModeSupplier().setPersistence(&store);
        manager().getCombiModeSupplier().setPersistence(&store);
    }
    void TearDown() override
    {
        // The user is declared after the processor and so destroyed before it. Unregistering it
        // here keeps the processor from calling a user that no longer exists.
        processor.unregisterUserCB(&user);
        USP::CProcessor::setGlobalSwitch(false);
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    USP::CUsp2003StitchManager& manager() { return processor.getRoot().getStitchManager(); }
    USP::CProcessor& core() { return static_cast<USP::CProcessor&>(*processor.getRoot().getProcessor()); }
    USP::CSwcCombinationSupplierSingleMode& single() { return manager().getSingleModeSupplier(); }
    USP::CSwcCombinationSupplierCombiMode& combi() { return manager().getCombiModeSupplier(); }

    // A pattern of one segment with three actions, titled, with its own
    // maximum speed (default 800) and the extra parameters given.
    CElementRef makePattern(const std::string& title, const std::vector<PARI::CParameterRef>& extra = {})
    {
        USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
        CElementRef pattern(factory.createPattern());
        static_cast<USP::AAdvancedElement&>(*pattern).setTitle(title);
        CElementRef segment(factory.createSegment());
        for (std::int32_t i = 0; i < 3; ++i) {
            CElementRef action(factory.createAction());
            action->setX(0.5F);
            segment->addChild(action);
        }
        pattern->addChild(segment);
        pattern->addOwnParameter(PARI::CParameterRef(
            new PARI::CParameter(Param::SEW_MAX_SPEED, new PARI::CVariant(std::int32_t{800}),
                                 new PARI::CVariant(std::int32_t{100}), new PARI::CVariant(std::int32_t{1000}))));
        for (const PARI::CParameterRef& parameter : extra) {
            pattern->addOwnParameter(parameter);
        }
        return pattern;
    }
    CElementRef makeCombination(const std::vector<CElementRef>& patterns, const std::string& title = "C")
    {
        CElementRef root(processor.getRoot().getElementFactory()->createCombination());
        static_cast<USP::AAdvancedElement&>(*root).setTitle(title);
        for (const CElementRef& pattern : patterns) {
            root->addChild(pattern);
        }
        return root;
    }
    static PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
    {
        return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
    }
    static PARI::CParameterRef floatParameter(std::int32_t id, float value)
    {
        return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
    }
    static PARI::CParameterRef boolParameter(std::int32_t id, bool value)
    {
        return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
    }
    static std::vector<std::string> titles(const CElementRef& combination)
    {
        std::vector<std::string> result;
        // A null combination gives an empty list instead of a crash, because the check stands in
        // the loop condition ahead of the child count.
        for (std::int32_t i = 0; combination && i < combination->getChildCount(); ++i) {
            result.push_back(combination->getChild(i)->getTitle());
        }
        return result;
    }
    // Looks at the first pattern and nowhere else, so the combination must exist and have one. The
    // result refers to the element's own parameter: a value set through it changes the
    // combination.
    static PARI::CParameterRef speedOf(const CElementRef& combination)
    {
        return combination->getChild(0)->findOwnParameter(Param::SEW_MAX_SPEED);
    }

    USP::CUniversalSewingProcessor processor;
    CSupplyTestUser user;
    CSupplyTestErrors errors;
    CStreamStore store;
};

// ---- Single mode ----

using SwcSingleModeSupplier = SwcCombinationSupplierFixture;

// Follows one temporary speed through changes of the loaded combination. A is set from 800 to 500,
// B loads with its own 800, and A comes back with 500. After the temporary layer is cleared, A
// comes back with 800.
TEST_F(SwcSingleModeSupplier, temporarySettingsComeBackPerCombinationUntilCleared)
{
    CTreeReader readerA(makeCombination({makePattern("A")}), 11);
    CTreeReader readerB(makeCombination({makePattern("B")}), 12);

    ASSERT_TRUE(single().loadCombinationAndReplacePattern(readerA, 0, &user));
    // setLong() writes the temporary layer and leaves the default of 800 beneath it. That is why
    // clearing the temporary layer later is enough to get 800 back.
    speedOf(single().getCombination())->setLong(500);
    ASSERT_TRUE(single().loadCombinationAndReplacePattern(readerB, 0, &user));
    // The settings of 11 are kept at the moment B takes its place. Nothing in the test asks for it
    // explicitly.
    EXPECT_TRUE(single().hasStoredSettings(11));
    EXPECT_EQ(speedOf(single().getCombination())->getValue()->getLong(), 800);

    ASSERT_TRUE(single().loadCombinationAndReplacePattern(readerA, 0, &user));
    EXPECT_EQ(titles(single().getCombination()), std::vector<std::string>{"A"});
    EXPECT_EQ(speedOf(single().getCombination())->getValue()->getLong(), 500);
    EXPECT_EQ(core().getCombination(), single().getCombination()) << "the loaded combination is selected";

    single().clearParameterLayer(PARI::kLayerTemp, false, -1);
    EXPECT_FALSE(single().hasStoredSettings(11));
    // Loading B in between forces A to be left and read again, so the 800 comes from a new load
    // and not from the tree that was active during the clearing.
    ASSERT_TRUE(single().loadCombinationAndReplacePattern(readerB, 0, &user));
    ASSERT_TRUE(single().loadCombinationAndReplacePattern(readerA, 0, &user));
    EXPECT_EQ(speedOf(single().getCombination())->getValue()->getLong(), 800);
    EXPECT_TRUE(assertions().empty());
}

// Carries a user value of 650 from one processor to another. The reader's tree still says 800, and
// the two processors share nothing but the store, so 650 can reach the second one just through the
// stream kept under id 11.
TEST_F(SwcSingleModeSupplier, savedUserSettingsReturnWithANewSupplier)
{
    CTreeReader readerA(makeCombination({makePattern("A")}), 11);
    ASSERT_TRUE(single().loadCombinationAndReplacePattern(readerA, 0, &user));
    speedOf(single().getCombination())->setUserValue(new PARI::CVariant(std::int32_t{650}));
    single().saveSettings();
    ASSERT_EQ(store.streams.count(11), 1U);

    // A second processor with its own root and suppliers stands in for a restart. It needs its own
    // prepareLinks() call and the store before it loads.
    USP::CUniversalSewingProcessor restarted;
    restarted.prepareLinks(true);
    USP::CSwcCombinationSupplierSingleMode& fresh = restarted.getRoot().getStitchManager().getSingleModeSupplier();
    fresh.setPersistence(&store);
    const CElementRef loaded = fresh.loadCombination(readerA, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(speedOf(loaded)->getValue()->getLong(), 650);
    EXPECT_EQ(fresh.getCombinationId(), 11);

    // Clearing USER stores the emptied layer.
    single().clearParameterLayer(PARI::kLayerUser, false, -1);
    // The clearing was done on the first processor's supplier, while this load runs on the second
    // one. Reading 800 here shows that the clearing reached the store and not just the first
    // supplier's memory.
    const CElementRef again = fresh.loadCombination(readerA, true);
    EXPECT_EQ(speedOf(again)->getValue()->getLong(), 800);
    EXPECT_TRUE(assertions().empty());
}

// Object id 0 stands for a combination without an id. The user value of 650 would be worth
// storing, yet there is no key to find it by again, so the map must stay empty.
TEST_F(SwcSingleModeSupplier, objectIdZeroStoresNothing)
{
    CTreeReader reader(makeCombination({makePattern("A")}), 0);
    ASSERT_TRUE(single().loadCombination(reader, true));
    speedOf(single().getCombination())->setUserValue(new PARI::CVariant(std::int32_t{650}));
    single().saveSettings();
    EXPECT_TRUE(store.streams.empty());
    EXPECT_TRUE(assertions().empty());
}

// Covers two ways to get no combination: a read that answers false, and a read that answers true
// but leaves the packer empty. Single mode treats both alike, with the same message and the
// previous combination still active.
TEST_F(SwcSingleModeSupplier, aFailingReaderKeepsTheActiveCombination)
{
    CTreeReader readerA(makeCombination({makePattern("A")}), 11);
    CTreeReader failing(true);
    CTreeReader withoutCombination(CElementRef(), 12);
    ASSERT_TRUE(single().loadCombination(readerA, true));
    const CElementRef before = single().getCombination();
    for (CTreeReader* reader : {&failing, &withoutCombination}) {
        // Takes away what was traced so far, so the search below sees the message of this load and
        // not that of the reader before it.
        takeTrace();
        EXPECT_FALSE(single().loadCombination(*reader, true));
        EXPECT_NE(takeTrace().find("Selected Stitch not found"), std::string::npos);
        // Compares with the reference taken before the loop, so a load that fails must leave the
        // very combination that was active.
        EXPECT_EQ(single().getCombination(), before);
    }
    // Combination mode starts over with an empty combination.
    combi().loadCombination(withoutCombination, true);
    EXPECT_TRUE(combi().isEmpty());
    EXPECT_TRUE(assertions().empty());
}

// For a combination with an id, clearing the user layer stores the emptied layer. Here the id is
// 0, so the clearing must do its work without a store.
TEST_F(SwcSingleModeSupplier, clearingUserSettingsOfCombinationWithoutIdStoresNothing)
{
    CTreeReader reader(makeCombination({makePattern("A")}), 0);
    ASSERT_TRUE(single().loadCombinationAndReplacePattern(reader, 0, &user));
    single().clearParameterLayer(PARI::kLayerUser, false, -1);
    EXPECT_TRUE(store.streams.empty());
    EXPECT_TRUE(assertions().empty());
}

// Writes the same combination twice, first to a writer that refuses and then to one that accepts.
// The settings may reach the store after the second write alone: storing them after a refusal
// would describe a file that doesn't exist.
TEST_F(SwcSingleModeSupplier, writingReportsFailureAndSuccessStoresTheWrittenSettings)
{
    CTreeReader readerA(makeCombination({makePattern("A")}), 11);
    ASSERT_TRUE(single().loadCombination(readerA, true));
    speedOf(single().getCombination())->setUserValue(new PARI::CVariant(std::int32_t{650}));

    CAnswerWriter refusing(false);
    takeTrace();
    single().saveCombination(&refusing);
    // One write shows that the writer was asked and that the failure comes from its answer.
    EXPECT_EQ(refusing.writes, 1);
    EXPECT_NE(takeTrace().find("Combination save failed"), std::string::npos);
    EXPECT_TRUE(store.streams.empty());

    // The written file holds what the operator set as its own values, in no USER or TEMP layer: the settings
    // kept for it hold nothing of their own.
    speedOf(single().getCombination())->setLong(700);
    CAnswerWriter writing(true);
    single().saveCombination(&writing);
    EXPECT_EQ(writing.writes, 1);
    EXPECT_EQ(takeTrace().find("Combination save failed"), std::string::npos);
    ASSERT_TRUE(writing.written);
    const PARI::CParameterRef saved = speedOf(writing.written);
    ASSERT_TRUE(saved);
    // At the time of writing the speed has 800 as default, 650 as user value and 700 as temporary
    // value. The topmost one, 700, becomes the default in the file, and the two layers above it
    // are gone.
    EXPECT_EQ(saved->getValue(PARI::kLayerDefault, false)->getLong(), 700);
    EXPECT_FALSE(saved->hasLayer(PARI::kLayerTemp));
    EXPECT_FALSE(saved->hasLayer(PARI::kLayerUser));
    ASSERT_EQ(store.streams.count(11), 1U);
    EXPECT_EQ(speedOf(single().getCombination())->getValue()->getLong(), 700) << "the active combination keeps it";
    // The active combination isn't flattened along with the file. It still reads 700 through its
    // temporary layer, over the unchanged default of 800.
    EXPECT_EQ(speedOf(single().getCombination())->getValue(PARI::kLayerDefault, false)->getLong(), 800);

    // Read back, the file sews as it was saved.
    CTreeReader savedReader(writing.written, 11);
    const CElementRef reopened = single().loadCombination(savedReader, true);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(speedOf(reopened)->getValue()->getLong(), 700);
    EXPECT_TRUE(assertions().empty());
}

// The store hands the failure to the callback during saveSettings(), so the message is in the
// trace as soon as the call returns.
TEST_F(SwcSingleModeSupplier, aStoreThatFailsIsReported)
{
    CTreeReader readerA(makeCombination({makePattern("A")}), 11);
    ASSERT_TRUE(single().loadCombination(readerA, true));
    store.failing = true;
    takeTrace();
    single().saveSettings();
    EXPECT_NE(takeTrace().find("User Settings could not be saved"), std::string::npos);
}

// ---- Combination mode ----

class SwcCombiModeSupplier : public SwcCombinationSupplierFixture {
protected:
    // Switching the mode may itself call the user. The log is emptied afterwards, so each test
    // sees just the calls it causes.
    void SetUp() override
    {
        SwcCombinationSupplierFixture::SetUp();
        manager().switchToCombiMode();
        user.calls.clear();
    }
    // Asks the supplier anew each time, since setting or opening a combination replaces the
    // object. A reference held from before would show the old tree.
    CElementRef built() { return combi().getCombination(); }
};

// Inserting patterns fills the combination but doesn't name it: the source is titled "C", and the
// name stays "Combination-Mode". Setting a combination takes over its title and its patterns, so P
// is gone and Q is left.
TEST_F(SwcCombiModeSupplier, nameStaysUntilACombinationIsSet)
{
    std::string name;
    combi().getName(name);
    EXPECT_EQ(name, "Combination-Mode");
    CTreeReader reader(makeCombination({makePattern("P")}), 3);
    combi().loadAndInsertPattern(reader, 0, &user, {});
    combi().getName(name);
    EXPECT_EQ(name, "Combination-Mode");
    combi().setCombination(makeCombination({makePattern("Q")}, "Stored"));
    combi().getName(name);
    EXPECT_EQ(name, "Stored");
    EXPECT_EQ(titles(built()), std::vector<std::string>{"Q"});
}

// Checks where insertion begins, what it skips and what it adds. The first load gives index 7
// although the combination is empty, and the pattern must still land at position 0.
TEST_F(SwcCombiModeSupplier, insertionStartsAtZeroAndSkipsPatternsNotAllowed)
{
    ASSERT_TRUE(combi().isEmpty());
    CTreeReader reader(
        makeCombination({makePattern("no", {boolParameter(Param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE, false)}),
                         makePattern("yes")}),
        5);
    combi().loadAndInsertPattern(reader, 7, &user, {});
    EXPECT_EQ(titles(built()), std::vector<std::string>{"yes"});
    // makePattern() gives a pattern none of these four offsets, so finding them shows that the
    // insertion added them. The replacement test relies on the same fact when it sets two of them.
    const CElementRef pattern(built()->getChild(0));
    for (const std::int32_t id :
         {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y,
          Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        EXPECT_TRUE(pattern->hasOwnParameter(id)) << id;
    }
    // These belong to the combination and not to the pattern. They are there while it holds
    // patterns, and the removal test checks that they go with the last one.
    for (const std::int32_t id : {Param::SEW_COMBINATION_ORIENTATION_ANGLE, Param::SEW_COMBINATION_DISTORTION_X,
                                  Param::SEW_COMBINATION_DISTORTION_Y}) {
        EXPECT_TRUE(built()->hasOwnParameter(id)) << id;
    }
    EXPECT_EQ(core().getCombination(), built()) << "the built combination is loaded";
    EXPECT_EQ(user.calls.back(), "forceNotification");

    // The next insertion goes after the index given.
    CTreeReader second(makeCombination({makePattern("second")}), 6);
    combi().loadAndInsertPattern(second, 0, &user, {});
    // Index 0 names the pattern to insert behind, so "second" goes to position 1 and "yes" stays
    // in front.
    EXPECT_EQ(titles(built()), (std::vector<std::string>{"yes", "second"}));
    EXPECT_TRUE(assertions().empty());
}

// Follows the offsets through an insertion into a mirrored combination. The pattern brings 1.5 and
// its segment 0.5. The pattern's value is replaced by the segment's 0.5, not added to it, and the
// mirror then turns both into -0.5. A sum would have given -2.0.
TEST_F(SwcCombiModeSupplier, insertedPatternsAreMirroredAndNeverBreak)
{
    // Set before the insertion, so that the incoming pattern meets a combination that is already
    // mirrored.
    combi().addProperty(boolParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL, true), -1, -1, -1);
    CElementRef pattern = makePattern(
        "P", {floatParameter(Param::SEW_PATTERN_OFFSET_X, 1.5F), longParameter(Param::SEW_BREAK_AT_END, 2)});
    pattern->getChild(0)->addOwnParameter(floatParameter(Param::SEW_SEGMENT_OFFSET_X, 0.5F));
    pattern->getChild(0)->addOwnParameter(longParameter(Param::SEW_BREAK_AT_END, 2));
    CTreeReader reader(makeCombination({pattern}), 5);
    combi().loadAndInsertPattern(reader, 0, &user, {});
    ASSERT_EQ(built()->getChildCount(), 1);
    const USP::AElement& inserted = *built()->getChild(0);
    // The pattern's offset took the segment's stored offset before the mirror.
    EXPECT_FLOAT_EQ(inserted.findOwnParameter(Param::SEW_PATTERN_OFFSET_X)->getValue()->getFloat(), -0.5F);
    EXPECT_FLOAT_EQ(inserted.getChild(0)->findOwnParameter(Param::SEW_SEGMENT_OFFSET_X)->getValue()->getFloat(), -0.5F);
    // The pattern and its segment both came with 2. Both are set to 0, so that sewing doesn't stop
    // inside the combination.
    EXPECT_EQ(inserted.findOwnParameter(Param::SEW_BREAK_AT_END)->getValue()->getLong(), 0);
    EXPECT_EQ(inserted.getChild(0)->findOwnParameter(Param::SEW_BREAK_AT_END)->getValue()->getLong(), 0);
    EXPECT_TRUE(assertions().empty());
}

// Removing the last pattern must leave a combination that exists but is empty, without the
// parameters that an insertion adds. A further removal at index 0 then has nothing to work on and
// answers false.
TEST_F(SwcCombiModeSupplier, removingTheOnlyPatternLeavesAnEmptyCombination)
{
    CTreeReader reader(makeCombination({makePattern("P")}), 5);
    combi().loadAndInsertPattern(reader, 0, &user, {});
    ASSERT_EQ(built()->getChildCount(), 1);
    user.calls.clear();
    EXPECT_TRUE(combi().removePatternFromCombination(0, &user, false));
    EXPECT_TRUE(combi().isEmpty());
    for (const std::int32_t id : {Param::SEW_COMBINATION_ORIENTATION_ANGLE, Param::SEW_COMBINATION_DISTORTION_X,
                                  Param::SEW_COMBINATION_DISTORTION_Y}) {
        EXPECT_FALSE(built()->hasOwnParameter(id)) << id;
    }
    // Gives the index of the first such entry, or the size of the log when there is none. The two
    // assertions below need that: without them, a missing call would count as a late one and the
    // comparison of the order could pass by accident.
    const auto position = [this](const std::string& call) {
        return std::find(user.calls.begin(), user.calls.end(), call) - user.calls.begin();
    };
    ASSERT_LT(position("clearCombination"), static_cast<std::ptrdiff_t>(user.calls.size()));
    ASSERT_LT(position("publishParameter 338"), static_cast<std::ptrdiff_t>(user.calls.size()));
    // The user hears that the combination is cleared before the parameter is published, and
    // forceNotification closes the sequence.
    EXPECT_LT(position("clearCombination"), position("publishParameter 338"));
    EXPECT_EQ(user.calls.back(), "forceNotification");
    // Nothing left to remove.
    EXPECT_FALSE(combi().removePatternFromCombination(0, &user, false));
}

// Removes from the end, from beyond the end and from the front. After index 2 of three is gone,
// the current position must move to index 1, because the old one no longer exists.
TEST_F(SwcCombiModeSupplier, removingTheLastOfSeveralMakesThePreviousCurrent)
{
    CTreeReader reader(makeCombination({makePattern("a"), makePattern("b"), makePattern("c")}), 5);
    combi().loadAndInsertPattern(reader, 0, &user, {});
    ASSERT_EQ(titles(built()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(combi().removePatternFromCombination(2, &user, false));
    EXPECT_EQ(titles(built()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(core().getElementPosition().getPatternNumber(), 1);

    takeTrace();
    // Two patterns are left, so the highest index is 1 and 5 is refused. The message names that
    // highest index, and the combination stays as it was.
    EXPECT_FALSE(combi().removePatternFromCombination(5, &user, false));
    EXPECT_NE(takeTrace().find("maxPatternIdx = 1 -->  SWC - Selection was out of range !!!"), std::string::npos);
    EXPECT_EQ(titles(built()), (std::vector<std::string>{"a", "b"}));

    // Removing the first pattern moves "b" from index 1 to index 0.
    EXPECT_TRUE(combi().removePatternFromCombination(0, &user, false));
    EXPECT_EQ(titles(built()), std::vector<std::string>{"b"});
    EXPECT_TRUE(assertions().empty());
}

// The change offsets belong to the place in the combination and not to the pattern that fills it.
// The new pattern must therefore take over 700 and -300 from the one it replaces.
TEST_F(SwcCombiModeSupplier, replacingAPatternKeepsItsChangeOffsets)
{
    CTreeReader reader(makeCombination({makePattern("a"), makePattern("b"), makePattern("c")}), 5);
    combi().loadAndInsertPattern(reader, 0, &user, {});
    ASSERT_EQ(built()->getChildCount(), 3);
    // The insertion gave the pattern these parameters, so they can be set without adding them
    // first. The two values differ from each other and from 0, so swapped or reset offsets would
    // be noticed.
    built()->getChild(2)->findOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X)->setLong(700);
    built()->getChild(2)->findOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_Y)->setLong(-300);

    CTreeReader replacement(makeCombination({makePattern("new")}), 9);
    // The pattern is replaced in its place: the count stays at three, and "a" and "b" aren't
    // touched.
    EXPECT_TRUE(combi().loadCombinationAndReplacePattern(replacement, 2, &user));
    ASSERT_EQ(titles(built()), (std::vector<std::string>{"a", "b", "new"}));
    const USP::AElement& replaced = *built()->getChild(2);
    EXPECT_EQ(replaced.findOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X)->getValue()->getLong(), 700);
    EXPECT_EQ(replaced.findOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_Y)->getValue()->getLong(), -300);
    EXPECT_TRUE(assertions().empty());
}

// Opening a stored combination as a whole differs from inserting its patterns: it replaces the
// built one and takes over its title and object id. When nothing can be read, the built
// combination must stay, in contrast to the supplier's own loadCombination(), which starts over
// with an empty one.
TEST_F(SwcCombiModeSupplier, aStoredCombinationOpenedWhole_replacesTheBuiltOne_anUnreadableOneKeepsIt)
{
    CTreeReader first(makeCombination({makePattern("x")}), 4);
    combi().loadAndInsertPattern(first, 0, &user, {});
    ASSERT_EQ(titles(built()), std::vector<std::string>{"x"});

    CTreeReader failing(true);
    CTreeReader withoutCombination(CElementRef(), 8);
    for (CTreeReader* reader : {&failing, &withoutCombination}) {
        takeTrace();
        // Goes through the processor, which passes the request on to the combination mode set up
        // for this fixture.
        EXPECT_FALSE(processor.loadNewCombinationFrom(*reader));
        EXPECT_NE(takeTrace().find("Selected Stitch not found"), std::string::npos);
        EXPECT_EQ(titles(built()), std::vector<std::string>{"x"}) << "the built combination stays";
    }

    CTreeReader stored(makeCombination({makePattern("a"), makePattern("b"), makePattern("c")}, "Stored"), 5);
    user.calls.clear();
    EXPECT_TRUE(processor.loadNewCombinationFrom(stored));
    EXPECT_EQ(titles(built()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(core().getCombination(), built()) << "the opened combination is loaded";
    // The id comes from the reader, so the built combination is now known under the id of the
    // stored one.
    EXPECT_EQ(built()->getObjectId(), 5);
    std::string name;
    combi().getName(name);
    EXPECT_EQ(name, "Stored");
    EXPECT_EQ(user.calls.back(), "forceNotification");

    // Patterns chosen next go into the opened combination.
    CTreeReader next(makeCombination({makePattern("d")}), 6);
    // Index 2 is the last of the three opened patterns, so "d" goes behind "c" to position 3.
    combi().loadAndInsertPattern(next, 2, &user, {});
    EXPECT_EQ(titles(built()), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(assertions().empty());
}

// Moves forward to 1, back to 0 and then past 1 to 2, so a rewind that can go in one direction
// alone would fail.
TEST_F(SwcCombiModeSupplier, theProcessorsRewindMovesToThePatternAsked)
{
    CTreeReader stored(makeCombination({makePattern("a"), makePattern("b"), makePattern("c")}), 5);
    ASSERT_TRUE(processor.loadNewCombinationFrom(stored));
    for (const std::int32_t wanted : {1, 0, 2}) {
        EXPECT_TRUE(processor.rewind(wanted, -1, -1, 0)) << wanted;
        // The outputs start at -1, which is none of the wanted indexes. A position that isn't
        // filled in can't pass by chance.
        std::int32_t pattern = -1;
        std::int32_t segment = -1;
        std::int32_t action = -1;
        processor.getActualPosition(pattern, segment, action);
        EXPECT_EQ(pattern, wanted);
    }
    // Three patterns have the indexes 0 to 2, so 3 is the first one to be refused.
    EXPECT_FALSE(processor.rewind(3, -1, -1, 0)) << "beyond the last pattern";
    EXPECT_TRUE(assertions().empty());
}

// Combination mode keeps no settings of its own: saving them leaves a trace line and nothing in
// the store, although SetUp() gave this supplier one. A refused write is reported with the same
// message as in single mode.
TEST_F(SwcCombiModeSupplier, saveSettingsStoresNothingAndAFailingWriterIsReported)
{
    CTreeReader reader(makeCombination({makePattern("P")}), 5);
    combi().loadAndInsertPattern(reader, 0, &user, {});
    takeTrace();
    combi().saveSettings();
    EXPECT_NE(takeTrace().find("CSwcCombinationSupplierCombiMode::saveSettings()  base class does nothing"),
              std::string::npos);
    EXPECT_TRUE(store.streams.empty());
    CAnswerWriter refusing(false);
    combi().saveCombination(&refusing);
    EXPECT_NE(takeTrace().find("Combination save failed"), std::string::npos);
    EXPECT_TRUE(assertions().empty());
}

// Checks which restart the user hears. In single mode a rewind to the start restarts the pattern.
// In combination mode it ends editing and restarts the combination, whereas a rewind to pattern 1
// ends editing and restarts just the pattern.
TEST_F(SwcCombinationSupplierFixture, rewindNotificationDependsOnTheMode)
{
    processor.rewindToStart();
    // The log isn't emptied before this comparison, so it also requires that SetUp() itself causes
    // no logged call.
    EXPECT_EQ(user.calls, std::vector<std::string>{"restartPattern"});
    processor.enterCombinationMode();
    user.calls.clear();
    processor.rewindToStart();
    EXPECT_EQ(user.calls, (std::vector<std::string>{"quitEditing", "restartCombination"}));
    user.calls.clear();
    combi().notifyRewind(1, -1, -1);
    EXPECT_EQ(user.calls, (std::vector<std::string>{"quitEditing", "restartPattern"}));
    processor.enterSingleMode();
    EXPECT_EQ(user.calls.back(), "quitEditing");
}

// Four of the five parameters have a range and are checked from a table. The mirror is a plain yes
// or no and is checked on its own at the end.
TEST_F(SwcCombinationSupplierFixture, resetToDefaultsGivesTheFiveCombinationParameters)
{
    const CElementRef combination = combi().newCombination();
    ASSERT_TRUE(combination);
    EXPECT_EQ(combination->getChildCount(), 0);
    struct SCase {
        std::int32_t id;
        double lower;
        double upper;
    };
    // The repeat count is given with whole numbers and the others with fractions, but all are read
    // as doubles so that one loop can check them. The bounds 0.5 and 360 are exact in binary, so
    // no rounding disturbs the comparison.
    for (const SCase& c :
         {SCase{Param::SEW_COMBINATION_REPEAT_COUNT, 0, 9}, SCase{Param::SEW_COMBINATION_ORIENTATION_ANGLE, 0.0, 360.0},
          SCase{Param::SEW_COMBINATION_DISTORTION_X, -0.5, 0.5},
          SCase{Param::SEW_COMBINATION_DISTORTION_Y, -0.5, 0.5}}) {
        const PARI::CParameterRef parameter = combination->findOwnParameter(c.id);
        // Ends the test when a parameter is missing, before the lines below would dereference a
        // null reference. The id in the message tells which one it was.
        ASSERT_TRUE(parameter) << c.id;
        EXPECT_DOUBLE_EQ(parameter->getValue()->getDouble(), 0.0) << c.id;
        EXPECT_DOUBLE_EQ(parameter->getMin()->getDouble(), c.lower) << c.id;
        EXPECT_DOUBLE_EQ(parameter->getMax()->getDouble(), c.upper) << c.id;
    }
    const PARI::CParameterRef mirror = combination->findOwnParameter(Param::SEW_COMBINATION_MIRROR_HORIZONTAL);
    ASSERT_TRUE(mirror);
    EXPECT_FALSE(mirror->getValue()->getBool());
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
