// Elongation: which editor the machine's variant runs when a combination is prepared, and the delayed
// re-processing after a run of elongation changes.
#include "SupplyTestUser.h"

#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USP/IElongationEditors.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "oxf/OMClock.h"
#include "support/CConsoleTraceTest.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using stitchproctest::CSupplyTestErrors;
using stitchproctest::CSupplyTestUser;
using USP::CElementRef;

constexpr std::uint16_t kModel = 256;
constexpr std::uint16_t kWelcomeText = 259;

// Notes which editor ran; answers as set.
class CRecordingEditors : public USP::IElongationEditors {
public:
    bool applyElongationByIntegerOnly(USP::CSwcCombinationSupplier&, USP::IStitchManager&, USP::IUspManager&) override
    {
        calls.emplace_back("byInteger");
        return answer;
    }
    bool applyElongationAndDensity(USP::CSwcCombinationSupplier&, USP::IStitchManager&, USP::IUspManager&,
                                   std::int32_t patternIndex, bool) override
    {
        calls.push_back("andDensity " + std::to_string(patternIndex));
        return answer;
    }

    std::vector<std::string> calls;
    bool answer{true};
};

void setModel(const PARI::CParameterRef& model, const PARI::CParameterRef& welcome)
{
    PARI::CCurrentValueTable::getInstance().store(model ? model : PARI::CParameterRef(new PARI::CParameter(kModel)));
    PARI::CCurrentValueTable::getInstance().store(welcome ? welcome
                                                          : PARI::CParameterRef(new PARI::CParameter(kWelcomeText)));
}

PARI::CParameterRef model(std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(kModel, new PARI::CVariant(value), nullptr, nullptr));
}

PARI::CParameterRef welcome(const char* text)
{
    return PARI::CParameterRef(new PARI::CParameter(kWelcomeText, new PARI::CVariant(text), nullptr, nullptr));
}

// One pattern of `segments` segments of four actions each.
CElementRef makeCombination(USP::CUniversalSewingProcessor& processor, std::int32_t segments = 1)
{
    USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
    CElementRef root(factory.createCombination());
    root->setObjectId(7);
    CElementRef pattern(factory.createPattern());
    for (std::int32_t s = 0; s < segments; ++s) {
        CElementRef segment(factory.createSegment());
        for (std::int32_t i = 0; i < 4; ++i) {
            CElementRef action(factory.createAction());
            action->setX(0.5F);
            segment->addChild(action);
        }
        pattern->addChild(segment);
    }
    root->addChild(pattern);
    return root;
}

class UspElongationVariant : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        USP::CProcessor::setGlobalSwitch(true);
        processor.prepareLinks(true);
        processor.registerErrorHandler(&errors);
        processor.registerUserCB(&user);
        manager().setElongationEditors(&editors);
    }
    void TearDown() override
    {
        manager().setElongationEditors(nullptr);
        processor.unregisterUserCB(&user);
        setModel({}, {});
        USP::CProcessor::setGlobalSwitch(false);
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    USP::CUsp2003StitchManager& manager() { return processor.getRoot().getStitchManager(); }

    USP::CUniversalSewingProcessor processor;
    CSupplyTestUser user;
    CSupplyTestErrors errors;
    CRecordingEditors editors;
};

TEST_F(UspElongationVariant, theVariantDecidesWhichEditorPreparesTheCombination)
{
    struct SCase {
        const char* name;
        PARI::CParameterRef model;
        PARI::CParameterRef welcome;
        std::vector<std::string> calls;
    };
    const std::vector<SCase> cases{
        {"model 2", model(2), welcome("$ELONGATION$"), {"byInteger"}},
        {"model 3", model(3), {}, {"byInteger"}},
        {"model 5", model(5), welcome("other"), {"andDensity -1"}},
        {"no model, elongation text", {}, welcome("$ELONGATION$"), {"andDensity -1"}},
        {"no model, text of other case", {}, welcome("$elongation$"), {"byInteger"}},
        {"no model, longer text", {}, welcome("$ELONGATION$ "), {"byInteger"}},
        {"neither", {}, {}, {"andDensity -1", "byInteger"}},
    };
    for (const SCase& item : cases) {
        setModel(item.model, item.welcome);
        editors.calls.clear();
        EXPECT_TRUE(manager().loadCombination(makeCombination(processor), &user, -1, true)) << item.name;
        EXPECT_EQ(editors.calls, item.calls) << item.name;
    }
}

TEST_F(UspElongationVariant, theProgramsEditorsStretchAPatternBuiltWithoutSourcesAndKeepAPlainOne)
{
    manager().setElongationEditors(nullptr);
    setModel(model(5), {});
    USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
    CElementRef root(factory.createCombination());
    root->setObjectId(7);
    for (const bool stretched : {false, true}) {
        CElementRef pattern(factory.createPattern());
        CElementRef segment(factory.createSegment());
        for (const float y : {0.0F, 2.0F, 2.0F}) {
            CElementRef action(factory.createAction());
            action->setX(y > 0.0F ? 0.5F : 0.0F);
            action->setY(y);
            segment->addChild(action);
        }
        pattern->addChild(segment);
        if (stretched) {
            pattern->addOwnParameter(PARI::CParameterRef(
                new PARI::CParameter(USP::Param::SEW_ELONGATION_SIZE_FACTOR, new PARI::CVariant(2.0F))));
        }
        root->addChild(pattern);
    }

    ASSERT_TRUE(manager().loadCombination(root, &user, -1, true));

    const CElementRef loaded = static_cast<USP::CProcessor&>(*processor.getRoot().getProcessor()).getCombination();
    ASSERT_TRUE(loaded);
    const std::vector<float> feeds[] = {{0.0F, 2.0F, 2.0F}, {0.0F, 2.0F, 2.0F, 2.0F, 2.0F}};
    for (std::int32_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const USP::AElement* segment = loaded->getChild(p)->getChild(0);
        std::vector<float> ys;
        for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
            ys.push_back(segment->getChild(i)->getY());
        }
        EXPECT_EQ(ys, feeds[p]);
    }
    for (const std::string& code : errors.codes()) {
        EXPECT_NE(code.front(), 'E') << code;
    }
}

TEST_F(UspElongationVariant, anEditorThatFailsStopsThePreparation)
{
    setModel(model(5), {});
    editors.answer = false;
    user.calls.clear();
    EXPECT_FALSE(manager().loadCombination(makeCombination(processor), &user, -1, true));
    EXPECT_EQ(std::count(user.calls.begin(), user.calls.end(), "initCombination"), 0) << "nothing was selected";
}

TEST_F(UspElongationVariant, aCombinationWithoutPatternsIsNotEdited)
{
    setModel({}, {});
    CElementRef empty(processor.getRoot().getElementFactory()->createCombination());
    user.calls.clear();
    EXPECT_TRUE(manager().applyElongation(empty));
    EXPECT_TRUE(manager().applyElongationAndDensity(empty, -1, true));
    EXPECT_TRUE(editors.calls.empty());
    EXPECT_TRUE(user.calls.empty()) << ::testing::PrintToString(user.calls);
}

TEST_F(UspElongationVariant, onAWholeMultiplesMachineNothingIsScheduled)
{
    setModel(model(2), {});
    EXPECT_FALSE(manager().applyElongationAndDensity());
    EXPECT_EQ(manager().getApplyTimer(), nullptr);
}

// ---- The delayed re-processing ----

class UspElongationDelay : public testsupport::MessageThreadsFixture {
protected:
    void TearDown() override
    {
        if (processor != nullptr) {
            runOn(thread, [&] {
                manager().setElongationEditors(nullptr);
                processor->unregisterUserCB(&user);
                USP::CProcessor::setGlobalSwitch(false);
            });
            destroyOn(thread, processor);
        }
        setModel({}, {});
        MessageThreadsFixture::TearDown();
    }

    // A processor on its own thread with a selected combination of two
    // segments, positioned at pattern 0, segment 1, action 2.
    void start(const PARI::CParameterRef& machineModel)
    {
        thread = makeOwnerThread("StitchManager");
        processor = makeOn<USP::CUniversalSewingProcessor>(thread);
        setModel(machineModel, {});
        runOn(thread, [&] {
            USP::CProcessor::setGlobalSwitch(true);
            processor->prepareLinks(true);
            processor->registerErrorHandler(&errors);
            processor->registerUserCB(&user);
            manager().setElongationEditors(&editors);
            const CElementRef combination = makeCombination(*processor, 2);
            manager().getCurrentSupplier().setCombination(combination);
            ASSERT_TRUE(manager().loadCombination(combination, &user, -1, true));
            ASSERT_TRUE(core().rewind(0, 1, 2, 0));
        });
    }
    USP::CUsp2003StitchManager& manager() { return processor->getRoot().getStitchManager(); }
    USP::CProcessor& core() { return static_cast<USP::CProcessor&>(*processor->getRoot().getProcessor()); }
    void advance(std::uint32_t ms)
    {
        OMClock::advance(ms);
        runOn(thread, [] {});
    }
    std::ptrdiff_t selections() const { return std::count(user.calls.begin(), user.calls.end(), "initCombination"); }

    OMThread* thread{nullptr};
    CSupplyTestUser user;
    CSupplyTestErrors errors;
    CRecordingEditors editors;
    std::unique_ptr<USP::CUniversalSewingProcessor> processor;
};

TEST_F(UspElongationDelay, aRunOfRequestsIsReprocessedOnceAfterTheLast)
{
    start(model(5));
    for (int request = 0; request < 3; ++request) {
        runOn(thread, [&] { EXPECT_TRUE(manager().reprocessSupplierCombination()); });
        advance(40);
    }
    editors.calls.clear();
    user.calls.clear();
    // 80 ms after the last request: still waiting.
    advance(40);
    EXPECT_TRUE(editors.calls.empty()) << ::testing::PrintToString(editors.calls);
    advance(20);
    EXPECT_EQ(editors.calls, std::vector<std::string>{"andDensity 0"});
    EXPECT_EQ(std::count(user.calls.begin(), user.calls.end(), "restartCombination"), 1);
    advance(500);
    EXPECT_EQ(editors.calls.size(), 1U) << "one re-processing only";
    runOn(thread, [&] {
        EXPECT_EQ(core().getElementPosition().getPatternNumber(), 0);
        EXPECT_EQ(core().getElementPosition().getSegmentNumber(), 1);
        EXPECT_EQ(core().getElementPosition().getActionNumber(), 2);
    });
}

TEST_F(UspElongationDelay, withBothEditorsActive_aRequestSelectsTheCombinationOnce_whenTheDelayEnds)
{
    // No model and no welcome text: both editors run.
    start({});
    user.calls.clear();
    editors.calls.clear();
    runOn(thread, [&] { EXPECT_TRUE(manager().reprocessSupplierCombination()); });
    EXPECT_EQ(editors.calls, std::vector<std::string>{"byInteger"});
    EXPECT_EQ(selections(), 0) << ::testing::PrintToString(user.calls);
    advance(500);
    EXPECT_EQ(editors.calls, (std::vector<std::string>{"byInteger", "andDensity 0", "byInteger"}));
    EXPECT_EQ(selections(), 1) << ::testing::PrintToString(user.calls);
}

TEST_F(UspElongationDelay, onAWholeMultiplesMachine_aRequestSelectsTheCombinationAtOnce)
{
    start(model(2));
    user.calls.clear();
    runOn(thread, [&] { EXPECT_FALSE(manager().reprocessSupplierCombination()); });
    EXPECT_EQ(selections(), 1) << ::testing::PrintToString(user.calls);
    advance(500);
    EXPECT_EQ(selections(), 1);
}

}  // namespace
