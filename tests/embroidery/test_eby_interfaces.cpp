// The process-wide embroidery interfaces: their setters' checks, the design that is simply replaced, the defaults of
// the queued item and the hoop, and the stand-in module generation.
#include "HoopStandIn.h"
#include "support/CConsoleTraceTest.h"

#include "EBYI/IEbyDesign.h"
#include "EBYI/IEbyHoop.h"
#include "EBYI/IEmbroideryMGR.h"
#include "EBYI/IModuleCmdMgr.h"
#include "EMMCmdCorvel/CEMMCmdCorvelMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using SAssertion = testsupport::CTestTraceController::SAssertion;

class CTestHoop : public emmtest::CHoopStandIn {
public:
    std::uint16_t getHoopObjectId() override { return 0; }
    std::int32_t getHoopCentreX() override { return 11; }
    std::int32_t getHoopCentreY() override { return 12; }
    bool isHoopDefined() override { return false; }
};

// Adds nothing to the module generation. It only provides separate objects of one type, so the
// slot can be offered a first and a second instance.
class CTestModuleCmdMgr : public EMMCmdCorvel::CEMMCmdCorvelMgr {};

// Every step succeeds without doing anything, since the setter test only needs two objects to
// install. It leaves getName to the base, which is where the name checked there comes from.
class CTestEmbroideryMGR : public EBYI::IEmbroideryMGR {
public:
    std::uint32_t getDefaultPriority() const override { return 13; }
    void doCreateSubSystem() override {}
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    bool doReadConfiguration() override { return true; }
    bool doResolveRelations() override { return true; }
    void doTerminate() override {}
};

// Answers only part of the item's interface. The getters it leaves out, such as getRelease and
// getMoveTime, are the ones whose base answers the defaults test reads.
class CTestItem : public EBYI::IEbyDesign::IDriveSpeedItem {
public:
    std::int32_t getAuxValue1() const override { return 0; }
    std::int32_t getAuxValue2() const override { return 0; }
    std::int32_t getOffsetX() const override { return 0; }
    std::int32_t getOffsetY() const override { return 0; }
    std::int32_t getSpeedBound() const override { return 0; }
    std::int32_t getSpeed() const override { return 0; }
    double getReleaseAngle() const override { return 0.0; }
    std::int32_t getId() const override { return 0; }
    std::int32_t getPositionX() const override { return 0; }
    std::int32_t getPositionY() const override { return 0; }
    std::uint32_t getStitchIndex() const override { return 0; }
    std::int32_t getStitchLength() const override { return 0; }
    std::string getText() const override { return {}; }
    std::int32_t getKind() const override { return 3; }
    double getThreadTension() const override { return 0.0; }
};

class EbyInterfaces : public testsupport::CConsoleTraceTest {
protected:
    // Empties the recorded list as it returns it, so each comparison sees just the assertions
    // reported since the previous call. The clear is explicit because a moved-from vector has no
    // promised content after an assignment-like reuse.
    std::vector<SAssertion> takeAssertions()
    {
        std::vector<SAssertion> taken = std::move(assertions());
        assertions().clear();
        return taken;
    }
};

TEST_F(EbyInterfaces, theSettersReportASecondInstanceAndNull_andKeepTheFirst)
{
    // The first hoop and the first module manager are on the heap because destroyInstance deletes
    // them at the end. The second ones are refused, so they can live on the stack, as can both
    // embroidery managers.
    auto* firstHoop = new CTestHoop();
    CTestHoop secondHoop;
    auto* firstMgr = new CTestModuleCmdMgr();
    CTestModuleCmdMgr secondMgr;
    CTestEmbroideryMGR firstManager;
    CTestEmbroideryMGR secondManager;

    struct SCase {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, which lets one table
        // drive three interfaces. The argument must be cast back to the exact class it was stored
        // from; the conversion to the interface then happens on the typed pointer.
        void (*set)(void*);
        void* argument;
        std::vector<SAssertion> reported;
    };
    // The rows depend on their order: each slot gets null while empty, then its first instance,
    // then a second. Hoop and module report null and a second instance at the same place (69 and
    // 53), while the manager tells them apart, 47 for null and 46 for the second.
    const SCase cases[] = {
        {"hoop null", [](void*) { EBYI::IEbyHoop::setInstance(nullptr); }, nullptr, {{"IEbyHoop", 69}}},
        {"hoop", [](void* a) { EBYI::IEbyHoop::setInstance(static_cast<CTestHoop*>(a)); }, firstHoop, {}},
        {"hoop again",
         [](void* a) { EBYI::IEbyHoop::setInstance(static_cast<CTestHoop*>(a)); },
         &secondHoop,
         {{"IEbyHoop", 69}}},
        {"module null", [](void*) { EBYI::IModuleCmdMgr::setInstance(nullptr); }, nullptr, {{"IModuleCmdMgr", 53}}},
        {"module", [](void* a) { EBYI::IModuleCmdMgr::setInstance(static_cast<CTestModuleCmdMgr*>(a)); }, firstMgr, {}},
        {"module again",
         [](void* a) { EBYI::IModuleCmdMgr::setInstance(static_cast<CTestModuleCmdMgr*>(a)); },
         &secondMgr,
         {{"IModuleCmdMgr", 53}}},
        {"manager null", [](void*) { EBYI::IEmbroideryMGR::setInstance(nullptr); }, nullptr, {{"IEmbroideryMGR", 47}}},
        // Installed, it is registered with the system manager, which this test does not have.
        {"manager",
         [](void* a) { EBYI::IEmbroideryMGR::setInstance(static_cast<CTestEmbroideryMGR*>(a)); },
         &firstManager,
         {{"CSystemMGR", 87}}},
        {"manager again",
         [](void* a) { EBYI::IEmbroideryMGR::setInstance(static_cast<CTestEmbroideryMGR*>(a)); },
         &secondManager,
         {{"IEmbroideryMGR", 46}}},
    };
    for (const SCase& c : cases) {
        c.set(c.argument);
        EXPECT_EQ(takeAssertions(), c.reported) << c.what;
    }
    EXPECT_EQ(EBYI::IEbyHoop::getInstance(), firstHoop);
    EXPECT_EQ(EBYI::IModuleCmdMgr::getInstance(), firstMgr);
    EXPECT_EQ(EBYI::IEmbroideryMGR::getInstance(), &firstManager);
    EXPECT_STREQ(firstManager.getName(), "EBY");

    // The manager belongs to the test; the other two slots delete theirs.
    EBYI::IEmbroideryMGR::clearInstance();
    // These delete the heap objects, so firstMgr and firstHoop must not be used from here on.
    EBYI::IModuleCmdMgr::destroyInstance();
    EBYI::IEbyHoop::destroyInstance();
    EXPECT_EQ(EBYI::IModuleCmdMgr::getInstance(), nullptr);
    EXPECT_EQ(EBYI::IEbyHoop::getInstance(), nullptr);
}

TEST_F(EbyInterfaces, theDesignIsReplacedWithoutCheck)
{
    EXPECT_EQ(EBYI::IEbyDesign::getInstance(), nullptr);
    // Made-up addresses suffice because the pointers are only stored and compared, never followed.
    auto* first = reinterpret_cast<EBYI::IEbyDesign*>(0x10);
    auto* second = reinterpret_cast<EBYI::IEbyDesign*>(0x20);
    EXPECT_EQ(EBYI::IEbyDesign::setInstance(first), nullptr);
    // The setter hands back the pointer it replaces: null, then 0x10, then 0x20.
    EXPECT_EQ(EBYI::IEbyDesign::setInstance(second), first);
    EXPECT_EQ(EBYI::IEbyDesign::getInstance(), second);
    // Also leaves the slot empty for later tests in this process, as the first check above expects
    // it.
    EXPECT_EQ(EBYI::IEbyDesign::setInstance(nullptr), second);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyInterfaces, theDefaultsOfTheItemAndTheHoop)
{
    CTestItem item;
    EXPECT_EQ(item.getRelease(), 0.0);
    EXPECT_EQ(item.getThreadUsage(), 0.0);
    EXPECT_EQ(item.getMoveTime(), 0.0);
    EXPECT_EQ(item.getRampSetId(), 0);
    EXPECT_EQ(item.getMoveDuration(), 0);
    EXPECT_FALSE(item.getUseExtMoveCmd());
    // The base setter drops the value: 5.0 goes in and 0.0 still comes out.
    item.setRelease(5.0);
    EXPECT_EQ(item.getRelease(), 0.0);

    CTestHoop hoop;
    EXPECT_EQ(hoop.getReserveX(), 0);
    EXPECT_EQ(hoop.getReserveY(), 0);
    EXPECT_EQ(hoop.getHoopCentreSecondX(), 11);
    EXPECT_EQ(hoop.getHoopCentreSecondY(), 12);
}

TEST_F(EbyInterfaces, theGeneration_refusesADesignWithoutThread_andHasNothingToReadOrResolve)
{
    EMMCmdCorvel::CEMMCmdCorvelMgr generation;
    // A null thread gives no design and exactly one assertion, reported under the design class and
    // not under the manager.
    EXPECT_EQ(generation.createEbyDesign(nullptr), nullptr);
    EXPECT_EQ(takeAssertions(), (std::vector<SAssertion>{{"CEbyDesignCorvel", 55}}));
    EXPECT_TRUE(generation.doReadConfiguration());
    EXPECT_TRUE(generation.doResolveRelations());
    // Its driver and creator come with `init` (on the embroidery thread, see the generation's own tests).
    generation.prepareTermination();
}

}  // namespace
