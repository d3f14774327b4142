/*
 * Tests the hoop model: selection, reports from the module, the position in the hoop, presser foot
 * changes, sensors, observers and the life cycle. A typical test builds the model through the
 * fixture, acts on its thread or sends a message from the module's, then compares the
 * notifications from takeCalls and the requests from takeSent. Both empty their record, so a call
 * whose result is ignored discards what the preparation caused. The selected and the attached hoop
 * are kept apart: one is chosen, the other is what the module reported, and many cases turn on
 * whether the two agree.
 */
#include "HoopModelFixture.h"

#include "UICEby/CModelHoopDisplayItem.h"
#include "UICEby/CModelSensorDetected.h"

#include "UICI/CUIConfirmationToken.h"
#include "UIF/IUIFTextProvider.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EBYI/CMsgEBYModuleSensorsState.h"
#include "HGD/CHoop.h"
#include "MSGI/IMsgSender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ebyhooptest;
using UICEby::CUICEbyModelHoop;

namespace {

class HoopModel : public HoopModelFixture {};

std::string textOf(UIF::CUIFModel& model)
{
    UIF::IUIFTextProvider* const provider = model.textProvider();
    return provider != nullptr && provider->text() != nullptr ? provider->text() : "(none)";
}

// The pressed and selected marks of the display items, one letter each ("-", "p", "s", "b" both).
std::string marksOf(CUICEbyModelHoop& hoop)
{
    // The letters stand in list order, so "--p-s" reads as Medor pressed and Small selected. An
    // item is pressed while its hoop is the attached one.
    std::string marks;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(hoop.getHoopCount()); ++i) {
        UICEby::CModelHoopDisplayItem* const item = hoop.getDisplayItem(i);
        marks += item->isPressed() ? (item->isSelected() ? 'b' : 'p') : (item->isSelected() ? 's' : '-');
    }
    return marks;
}

}  // namespace

TEST_F(HoopModel, build_listsTheShippedHoopsInNameOrder_withNoHoopSelectedOrAttached)
{
    CUICEbyModelHoop& hoop = makeModel();
    EXPECT_EQ(CUICEbyModelHoop::instance(), &hoop);
    ASSERT_EQ(hoop.getHoopCount(), 5u);
    Lines names;
    onModel([&](CUICEbyModelHoop& model) {
        for (std::int32_t i = 0; i < 5; ++i) {
            names.push_back(model.getDisplayItem(i)->getName());
            EXPECT_EQ(model.itemModel(static_cast<float>(i)), model.getDisplayItem(i));
        }
        // An index past the end, a negative one and a value that is not a number all give no item.
        EXPECT_EQ(model.itemModel(5.0f), nullptr);
        EXPECT_EQ(model.itemModel(-1.0f), nullptr);
        EXPECT_EQ(model.itemModel(std::nanf("")), nullptr);
        // The maximum is the last list index, 5 - 1 = 4, and a value of -1 stands for no hoop.
        EXPECT_EQ(model.maximum(), 4.0f);
        EXPECT_EQ(model.value(), -1.0f);
        EXPECT_EQ(textOf(model), "No Hoop");
        // With no hoop the model itself is pressed and not selected. Once the attached hoop is
        // also the selected one, both are the other way round.
        EXPECT_TRUE(model.isPressed());
        EXPECT_FALSE(model.isSelected());
        EXPECT_EQ(model.getModelAttachedHoopIsValid()->value(), 0.0f);
        // Without a current hoop the size and centre are the selected hoop's: none.
        EXPECT_FALSE(model.getCurrentHoopSize().ok);
        EXPECT_EQ(model.getHoopCentre(), (CUICEbyModelHoop::SPoint{0, 0}));
        EXPECT_FALSE(model.isInHoop(0, 0));
    });
    // The list goes by name and not by stored id: Grandor comes first although it has id 9.
    EXPECT_EQ(names, (Lines{"Grandor", "Medium", "Medor", "Oval", "Small"}));
    const CUICEbyModelHoop::SSize medor = hoop.getHoopSize(kMedor);
    EXPECT_TRUE(medor.ok);
    EXPECT_EQ(medor.width, 1700);
    EXPECT_EQ(medor.height, 1000);
    EXPECT_FALSE(hoop.getHoopSize(5).ok);
    EXPECT_FALSE(hoop.getHoopSize(-1).ok);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(HoopModel, detectedHoopRange_isZeroToTheDistinctHardwareIdsPlusOne)
{
    // A copy of Medium under another name with Small's hardware id.
    std::string twin = shippedText("HoopData5.xml");
    // Only the text changes; the twin is still stored under id 5. The range therefore has to come
    // from the hardware id in the description, not from the key.
    twin.replace(twin.find("Medium"), 6, "Twin");
    twin.replace(twin.find("<HardwareId>5</HardwareId>"), 26, "<HardwareId>13</HardwareId>");
    const Stored shipped = shippedHoops();
    struct SCase {
        const char* what;
        Stored hoops;
        float maximum;
    };
    // Small and the twin share hardware id 13, so the third case has three hoops but the ids 2 and
    // 13 only, and its maximum is 2 + 1 = 3. With no hoops at all the range is still 0 to 1.
    const SCase cases[] = {
        {"shipped: five ids", shipped, 6.0f},
        {"three ids",
         {{{"HoopData", 2}, shipped.at({"HoopData", 2})},
          {{"HoopData", 13}, shipped.at({"HoopData", 13})},
          {{"HoopData", 5}, shipped.at({"HoopData", 5})}},
         4.0f},
        {"three hoops, two ids",
         {{{"HoopData", 2}, shipped.at({"HoopData", 2})},
          {{"HoopData", 13}, shipped.at({"HoopData", 13})},
          {{"HoopData", 5}, twin}},
         3.0f},
        {"none", {}, 1.0f},
    };
    for (const SCase& c : cases) {
        store(c.hoops);
        CUICEbyModelHoop& hoop = makeModel();
        EXPECT_EQ(hoop.getModelDetectedHoop()->minimum(), 0.0f) << c.what;
        EXPECT_EQ(hoop.getModelDetectedHoop()->maximum(), c.maximum) << c.what;
        // The model must go before the next makeModel frees the manager it uses, and a second live
        // model would raise an assertion. Clearing m_hoop keeps TearDown from terminating it
        // again.
        onModel([](CUICEbyModelHoop& model) { model.terminate(); });
        m_hoop = nullptr;
    }
}

TEST_F(HoopModel, selectHoop_makesItCurrent_tellsTheModule_andNotifiesOnlyWhenTheHoopChanged)
{
    CUICEbyModelHoop& hoop = makeModel();
    CNotificationCounter counter;
    onModel([&](CUICEbyModelHoop& model) {
        model.addObserver(&counter);
        EXPECT_TRUE(model.selectHoop(kSmall));
        EXPECT_EQ(model.value(), static_cast<float>(kSmall));
        EXPECT_EQ(textOf(model), "Small");
        EXPECT_TRUE(model.getCurrentHoop()->isNamed("Small"));
        EXPECT_TRUE(model.isUserChoice());
    });
    EXPECT_EQ(takeCalls(), (Lines{"selectedChanged", "dataChanged"}));
    // The hoop's hardware id and object id, which are both 13 for Small.
    EXPECT_EQ(takeSent(), (Lines{"virtual 13 13"}));
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(marksOf(hoop), "----s");
    // The hoop that is current already: told again, nothing notified.
    onModel([](CUICEbyModelHoop& model) { EXPECT_TRUE(model.selectHoop(kSmall)); });
    EXPECT_EQ(takeCalls(), Lines{});
    // The module gets the request again even though the selection did not change; only the
    // observers are spared.
    EXPECT_EQ(takeSent(), (Lines{"virtual 13 13"}));
    EXPECT_EQ(counter.count, 1);
    // Through the value, as the hoop-choice widget sets it.
    onModel([](CUICEbyModelHoop& model) { model.setValue(2.9f); });
    // The fraction is cut off: 2.9 selects index 2, Medor, where rounding would have given Oval.
    EXPECT_EQ(hoop.getSelectedHoopIndex(), kMedor);
    EXPECT_EQ(takeSent(), (Lines{"virtual 2 2"}));
    EXPECT_EQ(marksOf(hoop), "--s--");
    onModel([&](CUICEbyModelHoop& model) {
        EXPECT_EQ(model.getCurrentHoopSize().width, 1700);
        // The centre is half the size of the current hoop: 1700 / 2 = 850 and 1000 / 2 = 500.
        EXPECT_EQ(model.getHoopCentre(), (CUICEbyModelHoop::SPoint{850, 500}));
        EXPECT_TRUE(model.isBasicHoop());
        // The counter is a local of this test while the model lives until TearDown, so it has to
        // leave here.
        model.removeObserver(&counter);
    });
}

TEST_F(HoopModel, selectHoop_refusesNoHoop_indexesOutsideTheList_andHoopsWithoutAVariantForThePresserFoot)
{
    // Medor and Small also fit presser foot "F": its set then holds those two only.
    Stored hoops = shippedHoops();
    for (std::uint16_t id : {2, 13}) {
        std::string& text = hoops[{"HoopData", id}];
        text.replace(text.find("<PresserFootNames><e></e>"), 25, "<PresserFootNames><e></e><e>F</e>");
    }
    store(hoops);
    CUICEbyModelHoop& hoop = makeModel();
    // Oval is chosen before the foot changes, so each refused value can be seen to leave a real
    // selection in place.
    onModel([](CUICEbyModelHoop& model) { EXPECT_TRUE(model.selectHoop(kOval)); });
    takeCalls();
    takeSent();
    // This model is not initialised and so does not react to the broadcast, which is why Oval
    // stays without any notification. Selecting still goes by the foot now in the parameter table.
    changePresserFoot("F");
    struct SCase {
        const char* what;
        float value;
    };
    // Not-a-number and 3e12 must be refused as floats, because converting either to a 32-bit
    // integer is undefined behaviour. Medium is in the list, but it does not name "F" while Medor
    // and Small do.
    const SCase cases[] = {{"no hoop", -1.0f},     {"below", -7.0f},
                           {"past the end", 5.0f}, {"not a number", std::nanf("")},
                           {"huge", 3e12f},        {"Medium: none for F", static_cast<float>(kMedium)}};
    for (const SCase& c : cases) {
        onModel([&](CUICEbyModelHoop& model) { model.setValue(c.value); });
        EXPECT_EQ(hoop.getSelectedHoopIndex(), kOval) << c.what;
        EXPECT_EQ(takeCalls(), Lines{}) << c.what;
        EXPECT_EQ(takeSent(), Lines{}) << c.what;
    }
    onModel([](CUICEbyModelHoop& model) {
        EXPECT_FALSE(model.selectHoop(kMedium));
        EXPECT_TRUE(model.selectHoop(kMedor));
        EXPECT_TRUE(model.getCurrentHoop()->isNamed("Medor"));
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(HoopModel, positionReport_onlyMovesThePositionInsideTheHoop)
{
    CUICEbyModelHoop& hoop = makeModel();
    onModel([](CUICEbyModelHoop& model) { model.selectHoop(kSmall); });
    takeCalls();
    takeSent();
    struct SCase {
        std::int32_t x;
        std::int32_t y;
        Lines calls;
        CUICEbyModelHoop::SPoint pos;
    };
    // Each report gives "positionReport"; "posChanged" follows only for a new point inside Small.
    // Small is 1000 x 1000 and its edge counts as inside, so (1000, 1000) is taken. Cut to 16
    // bits, 65836 would become 300 and pass as a new point inside.
    const SCase cases[] = {
        {100, 200, {"positionReport", "posChanged"}, {100, 200}},
        {100, 200, {"positionReport"}, {100, 200}},
        {1200, 200, {"positionReport"}, {100, 200}},
        {500, -1, {"positionReport"}, {100, 200}},
        // Beyond the geometry's 16-bit coordinates: outside, not wrapped into the hoop.
        {65536 + 300, 300, {"positionReport"}, {100, 200}},
        {1000, 1000, {"positionReport", "posChanged"}, {1000, 1000}},
    };
    for (const SCase& c : cases) {
        reportHoop(13, CUICEbyModelHoop::kMovingPositionReport, c.x, c.y);
        EXPECT_EQ(takeCalls(), c.calls) << c.x << "," << c.y;
        EXPECT_EQ(hoop.getPosInHoop(), c.pos) << c.x << "," << c.y;
    }
    // A position report does not attach a hoop, even when its type is a listed one.
    EXPECT_EQ(hoop.getAttachedHoopIndex(), -1);
    EXPECT_EQ(hoop.getSelectedHoopIndex(), kSmall);
    EXPECT_EQ(marksOf(hoop), "----s");
    EXPECT_EQ(takeSent(), Lines{});
}

TEST_F(HoopModel, hoopReport_attachesTheListedHoop_andNoneForUnknownTypes)
{
    CUICEbyModelHoop& hoop = makeModel();
    CNotificationCounter counter;
    CNotificationCounter validCounter;
    onModel([&](CUICEbyModelHoop& model) {
        model.addObserver(&counter);
        model.getModelAttachedHoopIsValid()->addObserver(&validCounter);
    });
    struct SCase {
        const char* what;
        std::uint16_t type;
        std::int32_t moving;
        Lines calls;
        std::int32_t attached;
        std::string marks;
        int notified;
        float detected;
    };
    // The cases run on one model, so each starts from the hoop the case before left attached. A
    // report that changes the attached hoop notifies twice, one that repeats it notifies once, and
    // a moving status of 3 or -1 is ignored altogether.
    const SCase cases[] = {
        // Nothing selected and no current hoop: the report does not select by itself.
        {"Small", 13, 1, {"report", "attached"}, kSmall, "----p", 2, 13.0f},
        {"Small again", 13, 1, {"report", "attached"}, kSmall, "----p", 1, 13.0f},
        {"Small, may not move", 13, 2, {"movingNotAllowed", "report", "attached"}, kSmall, "----p", 1, 13.0f},
        // A position of the three-position hoop is listed under its hoop's name.
        {"lower Grandor position", 16, 1, {"report", "attached"}, kGrandor, "p----", 2, 0.0f},
        {"unknown type", 99, 1, {"report", "noHoop", "attachedChanged"}, -1, "-----", 2, 0.0f},
        {"no hoop", 0, 2, {"movingNotAllowed", "report", "noHoop"}, -1, "-----", 1, 0.0f},
        {"moving status 3", 13, 3, {}, -1, "-----", 0, 0.0f},
        {"moving status -1", 13, -1, {}, -1, "-----", 0, 0.0f},
    };
    for (const SCase& c : cases) {
        // Only this counter starts again for each case. The one on the attached-is-valid model
        // runs through them all and is checked once at the end.
        counter.count = 0;
        // The point gives no "posChanged" in any case, as without a current hoop there is nothing
        // for it to be inside of.
        reportHoop(c.type, c.moving, 400, 400);
        EXPECT_EQ(takeCalls(), c.calls) << c.what;
        EXPECT_EQ(hoop.getAttachedHoopIndex(), c.attached) << c.what;
        EXPECT_EQ(marksOf(hoop), c.marks) << c.what;
        EXPECT_EQ(counter.count, c.notified) << c.what;
        // A 0 in the table means that the detected value is not checked for this case, not that 0
        // is expected.
        if (c.detected > 0.0f) {
            EXPECT_EQ(hoop.getModelDetectedHoop()->value(), c.detected) << c.what;
        }
        EXPECT_EQ(hoop.getSelectedHoopIndex(), -1) << c.what;
    }
    // Only the change to no known hoop told the attached-is-valid model.
    EXPECT_EQ(validCounter.count, 1);
    EXPECT_EQ(takeSent(), Lines{});
    onModel([&](CUICEbyModelHoop& model) {
        model.removeObserver(&counter);
        model.getModelAttachedHoopIsValid()->removeObserver(&validCounter);
    });
}

TEST_F(HoopModel, hoopReport_ofAnotherHoopThanTheDetectedChoice_selectsTheAttachedHoop)
{
    CUICEbyModelHoop& hoop = makeModel();
    onModel([](CUICEbyModelHoop& model) {
        model.selectHoop(kSmall);
        // selectHoop marks the choice as the user's and detectHoop takes that mark away. This is
        // what lets the next report select the attached hoop by itself.
        model.detectHoop();
        EXPECT_FALSE(model.isUserChoice());
    });
    EXPECT_EQ(takeSent(), (Lines{"virtual 13 13", "detect"}));
    takeCalls();
    reportHoop(2, CUICEbyModelHoop::kMovingHoopReport, 300, 400);
    // The attached hoop is settled before the selection follows it, and the reported point is
    // applied last, once Medor is the hoop it must lie in.
    EXPECT_EQ(takeCalls(),
              (Lines{"report", "attached", "attachedChanged", "selectedChanged", "dataChanged", "posChanged"}));
    // Selecting after a report tells the module about the hoop just as a choice by hand does.
    EXPECT_EQ(takeSent(), (Lines{"virtual 2 2"}));
    EXPECT_EQ(hoop.getAttachedHoopIndex(), kMedor);
    EXPECT_EQ(hoop.getSelectedHoopIndex(), kMedor);
    EXPECT_EQ(hoop.getPosInHoop(), (CUICEbyModelHoop::SPoint{300, 400}));
    EXPECT_EQ(marksOf(hoop), "--b--");
    onModel([](CUICEbyModelHoop& model) {
        EXPECT_TRUE(model.isSelected());
        EXPECT_FALSE(model.isPressed());
        EXPECT_EQ(model.getModelAttachedHoopIsValid()->value(), 1.0f);
    });
    // The operator's choice of another hoop parks the attached one, and a
    // report of the attached hoop keeps that choice.
    onModel([](CUICEbyModelHoop& model) { EXPECT_TRUE(model.selectHoop(kSmall)); });
    // The module first learns the new choice; then the hoop still attached, Medor, is sent to
    // defined position 3.
    EXPECT_EQ(takeSent(), (Lines{"virtual 13 13", "defined 3"}));
    EXPECT_EQ(takeCalls(), (Lines{"selectedChanged", "dataChanged"}));
    reportHoop(2, CUICEbyModelHoop::kMovingHoopReport, 300, 400);
    // The same hoop is reported again, so there is no "attachedChanged". The selection stays as
    // well, because selectHoop made it the user's choice again.
    EXPECT_EQ(takeCalls(), (Lines{"report", "attached"}));
    EXPECT_EQ(hoop.getSelectedHoopIndex(), kSmall);
    EXPECT_EQ(marksOf(hoop), "--p-s");
    EXPECT_EQ(takeSent(), Lines{});
}

TEST_F(HoopModel, setPosInHoop_takesOnlyANewPointInsideTheOutline)
{
    CUICEbyModelHoop& hoop = makeModel();
    onModel([](CUICEbyModelHoop& model) {
        // Without a hoop there is no inside.
        EXPECT_FALSE(model.setPosInHoop(10, 10));
        model.selectHoop(kSmall);
    });
    takeCalls();
    struct SCase {
        std::int32_t x;
        std::int32_t y;
        bool taken;
    };
    // Small spans 0 to 1000 both ways, so 1001 and -1 lie outside on either axis. The repeated
    // (10, 10) is inside but not new, and is refused as well.
    const SCase cases[] = {{10, 10, true},    {10, 10, false}, {1001, 10, false}, {-1, 10, false},
                           {10, 1001, false}, {999, 1, true},  {1, 999, true}};
    for (const SCase& c : cases) {
        bool taken = false;
        onModel([&](CUICEbyModelHoop& model) { taken = model.setPosInHoop(c.x, c.y); });
        EXPECT_EQ(taken, c.taken) << c.x << "," << c.y;
        EXPECT_EQ(takeCalls(), c.taken ? Lines{"posChanged"} : Lines{}) << c.x << "," << c.y;
    }
    // The last point taken; the refused ones left no trace.
    EXPECT_EQ(hoop.getPosInHoop(), (CUICEbyModelHoop::SPoint{1, 999}));
    // Only the selection was sent: setting the position asked for no movement of the hoop.
    EXPECT_EQ(takeSent(), (Lines{"virtual 13 13"}));
}

TEST_F(HoopModel, moveHoopTo_movesTheModuleOnlyForTheAttachedSelectedHoop)
{
    CUICEbyModelHoop& hoop = makeModel();
    onModel([](CUICEbyModelHoop& model) {
        model.selectHoop(kSmall);
        // Not attached: the screen only.
        EXPECT_FALSE(model.moveHoopTo(100, 100));
    });
    EXPECT_EQ(hoop.getPosInHoop(), (CUICEbyModelHoop::SPoint{100, 100}));
    EXPECT_EQ(takeSent(), (Lines{"virtual 13 13"}));
    // Attaches Small, which is now both selected and attached, as moving the module requires.
    reportHoop(13, CUICEbyModelHoop::kMovingHoopReport, 100, 100);
    onModel([](CUICEbyModelHoop& model) {
        EXPECT_TRUE(model.moveHoopTo(200, 300));
        // The second call repeats the point and the third lies outside Small, so of the three only
        // the first sends a request.
        EXPECT_FALSE(model.moveHoopTo(200, 300));
        EXPECT_FALSE(model.moveHoopTo(5000, 300));
    });
    EXPECT_EQ(takeSent(), (Lines{"move 200 300"}));
}

TEST_F(HoopModel, confirmPosInHoop_returnsOrMovesToTheStoredPoint_andOtherwiseReportsTheViolatedPosition)
{
    CUICEbyModelHoop& hoop = makeModel();
    onModel([](CUICEbyModelHoop& model) { model.selectHoop(kSmall); });
    // Attaches Small at (100, 100), the point that storePosInHoop keeps below.
    reportHoop(13, CUICEbyModelHoop::kMovingHoopReport, 100, 100);
    onModel([](CUICEbyModelHoop& model) {
        model.storePosInHoop();
        model.setPosInHoop(500, 500);
    });
    takeSent();
    takeCalls();
    // Not applied: the view returns.
    onModel([](CUICEbyModelHoop& model) { EXPECT_TRUE(model.confirmPosInHoop(false)); });
    EXPECT_EQ(hoop.getPosInHoop(), (CUICEbyModelHoop::SPoint{100, 100}));
    // Only the view had left the stored point, so going back needs no request to the module.
    EXPECT_EQ(takeSent(), Lines{});
    EXPECT_EQ(takeCalls(), (Lines{"posChanged"}));
    // Applied while "ValidEbyStitchPos" is violated: only the report.
    onModel([](CUICEbyModelHoop& model) { model.setPosInHoop(600, 600); });
    runOn(m_module, [] {
        CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender()
            .sendMsgCCVConditionItemStateChanged(CUICEbyModelHoop::kItemValidStitchPos, false, false);
    });
    // Discards the "posChanged" of the move to (600, 600), so that the check below sees the
    // confirmation alone.
    takeCalls();
    onModel([](CUICEbyModelHoop& model) { EXPECT_FALSE(model.confirmPosInHoop(true)); });
    // The 4 is the id of the violated condition item.
    EXPECT_EQ(takeSent(), (Lines{"violated 4"}));
    EXPECT_EQ(takeCalls(), Lines{});
    // A refused confirmation leaves the view where it was and keeps the stored point for the next
    // attempt.
    EXPECT_EQ(hoop.getPosInHoop(), (CUICEbyModelHoop::SPoint{600, 600}));
    // Fulfilled: taken and, the attached hoop being the selected one, moved.
    runOn(m_module, [] {
        CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender()
            .sendMsgCCVConditionItemStateChanged(CUICEbyModelHoop::kItemValidStitchPos, true, false);
    });
    onModel([](CUICEbyModelHoop& model) { EXPECT_TRUE(model.confirmPosInHoop(true)); });
    // Applying goes to the stored (100, 100) and not to the (600, 600) on view, and here the
    // module is sent there too.
    EXPECT_EQ(takeSent(), (Lines{"move 100 100"}));
    EXPECT_EQ(takeCalls(), (Lines{"posChanged"}));
}

TEST_F(HoopModel, presserFootChange_looksTheCurrentHoopUpAgain)
{
    Stored hoops = shippedHoops();
    for (std::uint16_t id : {2, 13}) {
        std::string& text = hoops[{"HoopData", id}];
        text.replace(text.find("<PresserFootNames><e></e>"), 25, "<PresserFootNames><e></e><e>F</e>");
    }
    store(hoops);
    CUICEbyModelHoop& hoop = makeModel();
    runOn(m_ui, [&] {
        // The model listens to presser foot changes only while initialised, so this test has to
        // bring it there first, on the model's own thread.
        hoop.attachThread(m_ui);
        hoop.initialize(nullptr);
    });
    onModel([](CUICEbyModelHoop& model) { model.selectHoop(kMedium); });
    takeCalls();
    takeSent();
    // Medium has no variant for "F": no current hoop, the selection stays.
    changePresserFoot("F");
    EXPECT_EQ(takeCalls(), (Lines{"selectedChanged", "dataChanged"}));
    // The selection and the current hoop can differ: Medium stays selected in the list while no
    // hoop of that name fits the foot.
    EXPECT_EQ(hoop.getCurrentHoop(), nullptr);
    EXPECT_EQ(hoop.getSelectedHoopIndex(), kMedium);
    changePresserFoot("F");
    // The same foot gives the same result, so a repeated broadcast tells the observers nothing.
    EXPECT_EQ(takeCalls(), Lines{});
    changePresserFoot("");
    // With the foot's name gone Medium fits again and becomes current without a new selection.
    EXPECT_EQ(takeCalls(), (Lines{"selectedChanged", "dataChanged"}));
    ASSERT_NE(hoop.getCurrentHoop(), nullptr);
    EXPECT_TRUE(hoop.getCurrentHoop()->isNamed("Medium"));
    // With an attached hoop the change parks it instead.
    onModel([](CUICEbyModelHoop& model) { model.detectHoop(); });
    // The type is Medium's id, so the report attaches the hoop that is already selected.
    reportHoop(5, CUICEbyModelHoop::kMovingHoopReport, 0, 0);
    EXPECT_EQ(hoop.getAttachedHoopIndex(), kMedium);
    takeCalls();
    takeSent();
    changePresserFoot("F");
    // There is no "selectedChanged" this time, although Medium still has no variant for "F".
    EXPECT_EQ(takeCalls(), (Lines{"dataChanged"}));
    EXPECT_EQ(takeSent(), (Lines{"defined 3"}));
    // The call above emptied the record, so this one shows that no further request came after the
    // parking.
    EXPECT_EQ(takeSent(), Lines{});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(HoopModel, observers_areCalledOncePerNotification_inRegistrationOrder_andMayLeaveWhileCalled)
{
    CUICEbyModelHoop& hoop = makeModel();
    Lines order;
    // Writes its label for each position change and, once `leave` is set, removes itself in the
    // middle of the call.
    struct COrdered : UICEby::IUIEbyHoopCB {
        COrdered(Lines& out, std::string label) : lines(out), name(std::move(label)) {}
        void onHoopPosChanged() override
        {
            lines.push_back(name);
            if (leave != nullptr) {
                leave->removeHoopCB(this);
            }
        }
        Lines& lines;
        std::string name;
        CUICEbyModelHoop* leave{nullptr};
    };
    COrdered first(order, "first");
    COrdered second(order, "second");
    // The base class can be used as it is, so an observer may leave every notification unhandled.
    UICEby::IUIEbyHoopCB silent;
    onModel([&](CUICEbyModelHoop& model) {
        model.addHoopCB(&first);
        model.addHoopCB(&second);
        // Adding an observer twice registers it once: "first" appears a single time in the order,
        // and a single removal is enough to be rid of it.
        model.addHoopCB(&first);
        model.addHoopCB(&silent);
        first.leave = &model;
        model.selectHoop(kSmall);
        // Calls "first", which leaves during the call, and still reaches "second" behind it. The
        // next change calls "second" alone, which gives first, second, second.
        model.setPosInHoop(1, 1);
        model.setPosInHoop(2, 2);
        // These observers are locals of the test and the model outlives them, so they are taken
        // out here.
        model.removeHoopCB(&second);
        model.removeHoopCB(&silent);
        EXPECT_FALSE(model.hasHoopCB(&first));
    });
    EXPECT_EQ(order, (Lines{"first", "second", "second"}));
    EXPECT_EQ(takeCalls(), (Lines{"selectedChanged", "dataChanged", "posChanged", "posChanged"}));
    EXPECT_EQ(hoop.getPosInHoop(), (CUICEbyModelHoop::SPoint{2, 2}));
}

TEST_F(HoopModel, lifeCycle_runsThroughTheReactiveChart_andListensToThePresserFootWhileInitialised)
{
    // Throws away states recorded before this test's own steps.
    m_states.take();
    // Only the hoop model gets a label. Other reactive objects get an empty one and do not appear
    // in the expected lines.
    m_states.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CUICEbyModelHoop" ? "hoop" : "";
    });
    CUICEbyModelHoop& hoop = makeModel();
    onModel([](CUICEbyModelHoop& model) { model.selectHoop(kMedium); });
    takeCalls();
    runOn(m_ui, [&] {
        m_states.note("attach");
        // Building the model and selecting a hoop left no state lines; the chart is entered when
        // the thread is attached.
        EXPECT_TRUE(hoop.attachThread(m_ui));
        m_states.note("initialize");
        hoop.initialize(nullptr);
    });
    // Each step is a run of its own, so the transitions it sets off are recorded before the next
    // note is written.
    runOn(m_ui, [&] {
        m_states.note("start");
        hoop.start();
    });
    changePresserFoot("unknown foot");
    // Every hoop fits a foot that no hoop names: the same hoop, nothing to tell.
    EXPECT_EQ(takeCalls(), Lines{});
    runOn(m_ui, [&] {
        m_states.note("deinitialize");
        hoop.deinitialize(nullptr);
    });
    runOn(m_ui, [&] {
        m_states.note("terminate");
        // The fixture's observer leaves before the model goes, in the same order as in TearDown,
        // which is skipped for the model once m_hoop is null.
        hoop.removeHoopCB(&m_observer);
        hoop.terminate();
    });
    m_hoop = nullptr;
    EXPECT_EQ(CUICEbyModelHoop::instance(), nullptr);
    // The chart passes through initializing to ready without a further call, and likewise from
    // uninitializing back to uninitialized. Leaving ready exits its inner state first, "started"
    // before "ready".
    EXPECT_EQ(m_states.take(), (Lines{"attach",
                                      "hoop: Enter CUICEbyModelHoop",
                                      "hoop: Enter uninitialized",
                                      "initialize",
                                      "hoop: Transition uninitialized->initializing",
                                      "hoop: Exit uninitialized",
                                      "hoop: Enter initializing",
                                      "hoop: Transition initializing->ready",
                                      "hoop: Exit initializing",
                                      "hoop: Enter ready",
                                      "hoop: Enter initialized",
                                      "start",
                                      "hoop: Transition initialized->started",
                                      "hoop: Exit initialized",
                                      "hoop: Enter started",
                                      "deinitialize",
                                      "hoop: Transition ready->uninitializing",
                                      "hoop: Exit started",
                                      "hoop: Exit ready",
                                      "hoop: Enter uninitializing",
                                      "hoop: Transition uninitializing->uninitialized",
                                      "hoop: Exit uninitializing",
                                      "hoop: Enter uninitialized",
                                      "terminate",
                                      "hoop: Exit uninitialized",
                                      "hoop: Exit CUICEbyModelHoop"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(HoopModel, secondModel_isAnAssertion_andReplacesTheInstance)
{
    CUICEbyModelHoop& first = makeModel();
    CUICEbyModelHoop* second = nullptr;
    runOn(m_ui, [&] {
        second = new CUICEbyModelHoop;
        // The test holds its own reference here; giving it back below ends this second model.
        second->retain();
    });
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].first, std::string("CUICEbyModelHoop"));
    EXPECT_EQ(CUICEbyModelHoop::instance(), second);
    runOn(m_ui, [&] { second->release(); });
    // The first model is still alive, but the instance does not fall back to it.
    EXPECT_EQ(CUICEbyModelHoop::instance(), nullptr);
    // This assertion was expected, so it is taken off the list before the test ends.
    clearAssertions();
    (void)first;
}

TEST_F(HoopModel, sensorModels_followTheirSensor_andARepeatedStateNotifiesNothing)
{
    CUICEbyModelHoop& hoop = makeModel();
    CNotificationCounter x;
    CNotificationCounter y;
    CNotificationCounter xValue;
    CNotificationCounter yValue;
    onModel([&](CUICEbyModelHoop& model) {
        model.getModelXSensor()->addObserver(&x);
        model.getModelYSensor()->addObserver(&y);
        model.getValueModelXSensor()->addObserver(&xValue);
        model.getValueModelYSensor()->addObserver(&yValue);
        // The two sensors are not treated alike: the X model starts hidden, the Y model visible.
        EXPECT_FALSE(model.getModelXSensor()->isVisible());
        EXPECT_TRUE(model.getModelYSensor()->isVisible());
    });
    struct SCase {
        bool xOk;
        bool yOk;
        int x;
        int y;
    };
    // The cases follow one another from a start where both sensors are not ok. That is why Y =
    // false notifies nothing in the first case, and why the second, a plain repeat, notifies
    // nobody.
    const SCase cases[] = {{true, false, 1, 0}, {true, false, 0, 0}, {true, true, 0, 1}, {false, false, 1, 1}};
    for (const SCase& c : cases) {
        // Set back for each case, so the numbers in the table count the notifications of one
        // message.
        x.count = y.count = xValue.count = yValue.count = 0;
        runOn(m_module, [&] {
            MSGI::IMsgSender module(&EBYI::CMsgEBYModuleSensorsState::getClassChannel());
            auto* message = new EBYI::CMsgEBYModuleSensorsState;
            message->setXSensorIsOk(c.xOk);
            message->setYSensorIsOk(c.yOk);
            module.send(message);
        });
        EXPECT_EQ(x.count, c.x);
        EXPECT_EQ(xValue.count, c.x);
        EXPECT_EQ(y.count, c.y);
        EXPECT_EQ(yValue.count, c.y);
        onModel([&](CUICEbyModelHoop& model) {
            EXPECT_EQ(model.getModelXSensor()->isSelected(), c.xOk);
            EXPECT_EQ(model.getModelXSensor()->isEnabled(), c.xOk);
            EXPECT_EQ(model.getModelYSensor()->isSelected(), c.yOk);
            // The Y model stays enabled even when its sensor is not ok, whereas the X model is
            // enabled only with its sensor ok.
            EXPECT_TRUE(model.getModelYSensor()->isEnabled());
            EXPECT_EQ(model.getValueModelXSensor()->value(), c.xOk ? 1.0f : 0.0f);
            EXPECT_EQ(model.getValueModelYSensor()->value(), c.yOk ? 1.0f : 0.0f);
        });
    }
    // The four counters end with this test and the model only in TearDown, so they must be removed
    // first.
    onModel([&](CUICEbyModelHoop& model) {
        model.getModelXSensor()->removeObserver(&x);
        model.getModelYSensor()->removeObserver(&y);
        model.getValueModelXSensor()->removeObserver(&xValue);
        model.getValueModelYSensor()->removeObserver(&yValue);
    });
    (void)hoop;
}
