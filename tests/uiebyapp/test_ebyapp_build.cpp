// The embroidery application's build: the 49 objects in their order and how they are wired, the window adapter
// that hands them out, and the required arguments of the objects it makes.
#include "EbyAppFixture.h"

#include "UICEby/CUIActionEbyAddDesign.h"
#include "UICEby/CUIActionEbyAdjustThreadTension.h"
#include "UICEby/CUIActionEbyCalibrate.h"
#include "UICEby/CUIActionEbyChangeStitchSettings.h"
#include "UICEby/CUIActionEbyChangeThreadBrand.h"
#include "UICEby/CUIActionEbyCheckDesignBottomLeft.h"
#include "UICEby/CUIActionEbyCheckDesignBottomRight.h"
#include "UICEby/CUIActionEbyCheckDesignCenter.h"
#include "UICEby/CUIActionEbyCheckDesignOutline.h"
#include "UICEby/CUIActionEbyCheckDesignTopLeft.h"
#include "UICEby/CUIActionEbyCheckDesignTopRight.h"
#include "UICEby/CUIActionEbyDeleteDesign.h"
#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEndlessFillHoop.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyGoToUserStitch.h"
#include "UICEby/CUIActionEbyInitStitchData.h"
#include "UICEby/CUIActionEbyMoveHoop.h"
#include "UICEby/CUIActionEbyMoveHoopToDefinedPosition.h"
#include "UICEby/CUIActionEbyMoveHoopToThreadingPosition.h"
#include "UICEby/CUIActionEbyNewDesign.h"
#include "UICEby/CUIActionEbyOK.h"
#include "UICEby/CUIActionEbyParkModule.h"
#include "UICEby/CUIActionEbyPositionDesign.h"
#include "UICEby/CUIActionEbySaveDesign.h"
#include "UICEby/CUIActionEbySelectDesignByNumber.h"
#include "UICEby/CUIActionEbySelectHoop.h"
#include "UICEby/CUIActionEbySkipStitches.h"
#include "UICEby/CUIActionEbyStartShaper.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUIActionEbyUndoSkipStitches.h"
#include "UICEby/CUIActionEbyWait.h"
#include "UICEby/CUICEbyColorWheel.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyModelDesignStack.h"
#include "UICEby/CUICEbyModelDesignStackAdd.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CUICEbyModelIncrementKnobActions.h"
#include "UICEby/CUICEbyStitchAdvisorThing.h"
#include "UICEby/CUICEbyThreadBrand.h"
#include "UICEby/CUICEbyWinMain.h"

#include "UICI/CUIParameters.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelMaindriveRunning.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelValue.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ebyapptest {
namespace {

using UICI::IUIThing;

// Each test first calls make() unless it needs an application that is not built. That builds the
// application and its things on the window thread but does not activate, bind or initialise them,
// so what is compared here is the state right after the build. The checks then run inside onApp(),
// on the same thread. An ASSERT in such a job leaves only that job: the lines of the test behind
// onApp() still run.
class EbyAppBuild : public EbyAppFixture {};

// The window of the tests: the adapter with its close.
class CTestWinMain : public UICEby::CUICEbyWinMain {
public:
    using CUICEbyWinMain::CUICEbyWinMain;
    // Empty, as the tests only ask the window for objects and never close it.
    void close() override {}
};

TEST_F(EbyAppBuild, build_registersThe49ObjectsInTheirOrder_andASecondBuildMakesNothingNew)
{
    // make() calls isReady() on the application and then on its container, so the table below is
    // compared after a first complete build.
    make();
    onApp([](CCountingEbyApp& app) {
        // The position in this table is what is tested: entry 0 must be the container's first
        // thing, entry 48 its last. An object added to the build needs its row at the same place
        // here, not at the end.
        const IUIThing* const expected[] = {
            app.combinedDesign(),
            app.threadBrand(),
            app.modelHoop(),
            app.storageDeviceCatalog(),
            app.drawer(),
            app.endlessEby(),
            app.controller(),
            app.modelIncrementKnobActions(),
            app.actionOK(),
            app.actionEscape(),
            app.actionEditDesign(),
            app.actionNewDesign(),
            app.actionAddDesign(),
            app.actionEndlessFillHoop(),
            app.actionCheckDesignOutline(),
            app.actionCheckDesignTopLeft(),
            app.actionCheckDesignTopRight(),
            app.actionCheckDesignBottomLeft(),
            app.actionCheckDesignBottomRight(),
            app.actionCheckDesignCenter(),
            app.actionStitchOut(),
            app.actionSelectDesignByNumber(),
            app.actionSkipStitches(),
            app.actionGoToUserStitch(),
            app.actionUndoSkipStitches(),
            app.actionMoveHoopToDefinedPosition0(),
            app.actionMoveHoopToDefinedPosition1(),
            app.actionMoveHoopToThreadingPosition(),
            app.actionMoveHoop(),
            app.actionInitStitchData(),
            app.actionWait(),
            app.actionAdjustThreadTension(),
            app.actionSaveDesign(),
            app.actionDeleteDesign(),
            app.actionChangeThreadBrand(),
            app.actionChangeStitchSettings(),
            app.actionSelectHoop(),
            app.actionStartShaper(),
            app.actionPositionDesign(),
            app.machineFunctions(),
            app.modeActionFactory(),
            app.saveRestoreParamsAction(),
            app.actionCalibrate(),
            app.actionParkModule(),
            app.runModeModel(),
            app.subModeModel(),
            app.previousRunModeModel(),
            app.stitchAdvisorThing(),
            app.activityModel(),
        };
        // Ties the table to the number in the test's name: a row added or dropped stops the
        // compile until the 49 is changed as well.
        static_assert(std::size(expected) == 49);
        // An ASSERT, since the loop asks the container for every index of the table and must not
        // go beyond what it holds.
        ASSERT_EQ(app.container().thingCount(), std::size(expected));
        for (std::size_t index = 0; index < std::size(expected); ++index) {
            // Null is checked on its own: an accessor answering null would otherwise pass against
            // a null entry of the container. The message counts rows from 1, so index 0 is
            // reported as row 1.
            EXPECT_NE(expected[index], nullptr) << "row " << index + 1;
            EXPECT_EQ(app.container().thingAt(index), expected[index]) << "row " << index + 1;
        }
        // The second build: the count must still be 49 and the first thing still the same object,
        // so nothing was appended and the first was not replaced.
        EXPECT_TRUE(app.isReady());
        EXPECT_EQ(app.container().thingCount(), std::size(expected));
        EXPECT_EQ(app.container().thingAt(0), expected[0]);
        EXPECT_STREQ(app.getName(), "UISubAppEmbroidery");
    });
    // Read on the test's own thread once onApp() has returned, so it covers both builds.
    EXPECT_TRUE(assertions().empty());
}

// Compares pointers with the same application's accessors, so an equal but separate object would
// fail. The build order test has already shown that the accessors used here are not null, which
// keeps two nulls from passing as a link.
TEST_F(EbyAppBuild, build_wiresTheDesignHoopDrawerControllerAndCatalog)
{
    make();
    onApp([](CCountingEbyApp& app) {
        // Taken as the base class, as the links are those the base keeps. The fixture's
        // makeController() passes on the design, the hoop and the endless object it was given.
        UICEby::CUICEbyControl& control = *app.controller();
        EXPECT_EQ(app.combinedDesign()->getHoopModel(), app.modelHoop());
        EXPECT_EQ(app.drawer()->combinedDesign(), app.combinedDesign());
        EXPECT_EQ(app.drawer()->hoopModel(), app.modelHoop());
        EXPECT_EQ(app.endlessEby()->combinedDesign(), app.combinedDesign());
        EXPECT_EQ(app.endlessEby()->hoopModel(), app.modelHoop());
        EXPECT_EQ(control.getCombinedDesign(), app.combinedDesign());
        EXPECT_EQ(control.getHoopModel(), app.modelHoop());
        EXPECT_EQ(control.getEndlessEby(), app.endlessEby());
        // The drawer is not among the arguments of makeController(), so it has to reach the
        // controller by another way than its constructor's arguments.
        EXPECT_EQ(control.getDrawer(), app.drawer());
        EXPECT_EQ(app.threadBrand()->combinedDesign(), app.combinedDesign());
        EXPECT_EQ(app.stitchAdvisorThing()->combinedDesign(), app.combinedDesign());
        EXPECT_EQ(app.stitchAdvisorThing()->control(), &control);
        // The knob model refers to the application itself and not to the controller.
        EXPECT_EQ(app.modelIncrementKnobActions()->app(), &app);
        // The catalog calls back the controller, and the controller's requests reach the catalog.
        UICUtil::CUIStorageDeviceCatalog& catalog = *app.storageDeviceCatalog();
        EXPECT_EQ(catalog.getCatalogCB(), &control);
        EXPECT_EQ(control.getBrowser(), &catalog);
        // The order test cannot see the two hoop actions exchanged in what they do; only the ids 0
        // and 1 tell them apart.
        EXPECT_EQ(app.actionMoveHoopToDefinedPosition0()->positionId(), 0);
        EXPECT_EQ(app.actionMoveHoopToDefinedPosition1()->positionId(), 1);
        EXPECT_EQ(app.actionStitchOut()->control(), &control);
        // The activity model is 0 within 0 to 1.
        EXPECT_EQ(app.activityModel()->minimum(), 0.0f);
        // Exact comparison of floats is fine here, as 0 and 1 have exact representations.
        EXPECT_EQ(app.activityModel()->maximum(), 1.0f);
        EXPECT_EQ(app.activityModel()->value(), 0.0f);
    });
}

TEST_F(EbyAppBuild, hoopChoiceAction_callsTheApplicationsHook)
{
    make();
    onApp([](CCountingEbyApp& app) {
        // The action ends in the virtual selectHoop(), which the counting application overrides,
        // so one run gives a count of 1 and no real hoop selection takes place.
        app.actionSelectHoop()->execute(nullptr);
        EXPECT_EQ(app.hoopSelections, 1);
    });
}

TEST_F(EbyAppBuild, transformDesignFactory_makesANewActionOverTheCombinedDesignPerCall)
{
    make();
    onApp([](CCountingEbyApp& app) {
        // Two different kinds, 7 and 12, show that each action keeps the kind of its own call and
        // that the second call does not change the first object.
        UICEby::CUIActionEbyTransformDesign* const first = app.createActionTransformDesign(7);
        UICEby::CUIActionEbyTransformDesign* const second = app.createActionTransformDesign(12);
        // ASSERT, because both pointers are dereferenced below.
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->combinedDesign(), app.combinedDesign());
        EXPECT_EQ(first->kind(), 7);
        EXPECT_EQ(second->kind(), 12);
        // The caller's reference is the only one.
        first->retain();
        first->release();
        // An action is retained before it is released, so that the count goes up to one and back;
        // after the release the pointer must not be used again.
        second->retain();
        second->release();
    });
}

// The knob functions: another value is chosen and told, -4 switches only
// function 4 off (told also when it leaves the function), the active
// function chosen again runs (on the application's combined design) and is
// not told, and a value beyond the 32-bit range chooses nothing.
TEST_F(EbyAppBuild, knobFunctions_areChosenAndTold_minusFourSwitchesOnlyFourOff)
{
    make();
    onApp([](CCountingEbyApp& app) {
        UICEby::CUICEbyModelIncrementKnobActions* const knobs = app.modelIncrementKnobActions();
        ASSERT_NE(knobs, nullptr);
        // A local observer that only counts. It lives on the stack of this job, which is why it is
        // removed from the model again before the job ends.
        struct CTold : UIF::CUIFModelCB {
            void modelChanged() override { ++count; }
            int count{0};
        } told;
        knobs->addObserver(&told);
        struct SStep {
            float value;
            float function;
            int told;
        };
        // The steps build on each other, so their order matters. -4 while function 2 is active
        // leaves 2 and is told; 2 again is not told; after 4 is chosen, -4 gives -1, no function.
        // 0.9 is cut to 0, which is active already, so nobody is told, and it is not rounded up to
        // 1. 3e9 exceeds the largest 32-bit integer, 2147483647, and leaves function 0 in place.
        const SStep steps[] = {{2.0f, 2.0f, 1},   {-4.0f, 2.0f, 1}, {2.0f, 2.0f, 0}, {4.0f, 4.0f, 1},
                               {-4.0f, -1.0f, 1}, {0.0f, 0.0f, 1},  {0.9f, 0.0f, 0}, {3e9f, 0.0f, 0}};
        for (const SStep& step : steps) {
            // Set back for each step, so that the expected number is that of this one call and not
            // a running sum.
            told.count = 0;
            knobs->setValue(step.value);
            EXPECT_EQ(knobs->value(), step.function) << step.value;
            EXPECT_EQ(told.count, step.told) << step.value;
        }
        // The model outlives this job, while the observer does not: left in the list, it would be
        // a dangling pointer at the next change.
        knobs->removeObserver(&told);
    });
}

TEST_F(EbyAppBuild, windowAdapter_handsOutTheApplicationsObjects_andItsParameterAdapters)
{
    make();
    onApp([](CCountingEbyApp& app) {
        // The window is a local of this job, made and ended on the window thread while the
        // application still lives.
        CTestWinMain window(&app);
        EXPECT_EQ(window.getCombinedDesign(), app.combinedDesign());
        EXPECT_EQ(window.getControl(), app.controller());
        EXPECT_EQ(window.getDrawer(), app.drawer());
        EXPECT_EQ(window.getModelHoop(), app.modelHoop());
        EXPECT_EQ(window.getEndlessEby(), app.endlessEby());
        EXPECT_EQ(window.getThreadBrand(), app.threadBrand());
        EXPECT_EQ(window.getStorageDeviceCatalog(), app.storageDeviceCatalog());
        EXPECT_EQ(window.getModelIncrementKnobActions(), app.modelIncrementKnobActions());
        // Some getters have other names than the application's accessors: the model value is the
        // activity model, and the action delegator further down is the machine functions object.
        EXPECT_EQ(window.getModelValue(), app.activityModel());
        EXPECT_EQ(window.getModelRunMode(), app.runModeModel());
        EXPECT_EQ(window.getModelSubMode(), app.subModeModel());
        EXPECT_EQ(window.getActionDelegator(), app.machineFunctions());
        EXPECT_EQ(window.getActionEbyOK(), app.actionOK());
        EXPECT_EQ(window.getActionEbyStitchOut(), app.actionStitchOut());
        EXPECT_EQ(window.getActionEbyWait(), app.actionWait());
        EXPECT_EQ(window.getActionEbyCheckDesignOutline(), app.actionCheckDesignOutline());
        // This model is not one of the application's 49 things but a single instance for the
        // process, so it is compared with getInstance().
        EXPECT_EQ(window.getModelMaindriveRunning(), UICUtil::CUIModelMaindriveRunning::getInstance());
        // The window's adapters are the application's, the same on every request.
        UICI::CUIParamAdapter* const adapter = window.parameterAdapter(195);
        ASSERT_NE(adapter, nullptr);
        // The window is asked first and the application second, so an adapter made on the window's
        // request must be the one the application's parameters hand out afterwards.
        EXPECT_EQ(adapter, app.parameters().adapter(195));
        EXPECT_EQ(window.parameterAdapter(195), adapter);
        UICEby::CUIActionEbyTransformDesign* const transform = window.createActionTransformDesign(3);
        ASSERT_NE(transform, nullptr);
        EXPECT_EQ(transform->kind(), 3);
        transform->retain();
        transform->release();
    });
    // The application's teardown does not cover the process-wide model, so it is ended here, on
    // the window thread, and does not carry over into the next test.
    runOn(m_ui, [] { UICUtil::CUIModelMaindriveRunning::destroyInstance(); });
}

TEST_F(EbyAppBuild, windowAdapter_factoriesMakeNewObjects_whileTheWheelAndTheAddStackAreOneForEveryWindow)
{
    make();
    onApp([](CCountingEbyApp& app) {
        CTestWinMain first(&app);
        CTestWinMain second(&app);
        // A new stack model and a new gesture action per call.
        UICEby::CUICEbyModelDesignStack* const stackA = first.createModelDesignStack();
        UICEby::CUICEbyModelDesignStack* const stackB = first.createModelDesignStack();
        ASSERT_NE(stackA, nullptr);
        EXPECT_NE(stackA, stackB);
        UIF::IUIFActionPosCB* const gestureA = first.createActionGestureDelete();
        // Asked from the other window, to show that the gesture action is new across windows as
        // well as within one.
        UIF::IUIFActionPosCB* const gestureB = second.createActionGestureDelete();
        ASSERT_NE(gestureA, nullptr);
        EXPECT_NE(gestureA, gestureB);
        // The same mode, 4, is asked for twice: even equal arguments do not lead to a shared
        // action.
        UIF::IUIFActionCB* const pending = first.createActionSetPendingMode(4);
        UIF::IUIFActionCB* const otherPending = first.createActionSetPendingMode(4);
        ASSERT_NE(pending, nullptr);
        EXPECT_NE(pending, otherPending);
        // One wheel for the process, whichever window asks; one add stack while it lives.
        UICEby::CUICEbyColorWheel* const wheel = first.getColorWheel();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(second.getColorWheel(), wheel);
        EXPECT_EQ(wheel->combinedDesign(), app.combinedDesign());
        UICEby::CUICEbyModelDesignStackAdd* const add = first.createModelDesignStackAdd();
        ASSERT_NE(add, nullptr);
        // The reference keeps the add stack alive while the second window asks for it. Once it is
        // given back, existing() answers null, so the windows and the shared access hold no
        // reference of their own.
        add->retain();
        EXPECT_EQ(second.createModelDesignStackAdd(), add);
        add->release();
        EXPECT_EQ(UICEby::CUICEbyModelDesignStackAdd::existing(), nullptr);
        // The control text model is no object of the window: it is the controller's design number
        // model.
        EXPECT_EQ(first.getModelControlText(), app.controller()->getModelDesignNumber());
        // The made objects are released only after all comparisons. Had stackA been freed before
        // stackB was made, both could have had the same address and the test for different objects
        // would mean nothing. The list type is spelled out because the elements have different
        // pointer types.
        for (UIF::IUIFReferenceCounted* made : std::initializer_list<UIF::IUIFReferenceCounted*>{
                 stackA, stackB, gestureA, gestureB, pending, otherPending}) {
            made->retain();
            made->release();
        }
        // No window ends the wheel, so it is destroyed explicitly, while the combined design it
        // refers to still exists.
        UICEby::CUICEbyColorWheel::destroyProcessWheel();
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAppBuild, windowAdapter_gestureDeleteHoldsTheDesignsDeleteAction_andWithoutItAssertsAndGivesNone)
{
    make();
    onApp([](CCountingEbyApp& app) {
        CTestWinMain window(&app);
        UIF::IUIFActionCB* const remove = app.combinedDesign()->getActionDeleteSelectedDesign();
        ASSERT_NE(remove, nullptr);
        // The count is taken as a base, since others may hold the action as well; only the
        // difference of one made by the gesture is tested.
        const std::int32_t held = remove->referenceCount();
        UIF::IUIFActionPosCB* const gesture = window.createActionGestureDelete();
        ASSERT_NE(gesture, nullptr);
        gesture->retain();
        EXPECT_EQ(remove->referenceCount(), held + 1);
        // Gives back the gesture's only reference; with the gesture gone, the delete action must
        // be back at its earlier count.
        gesture->release();
        EXPECT_EQ(remove->referenceCount(), held);
    });
    EXPECT_TRUE(assertions().empty());
    // Without a combined design (an application not built) no gesture is made.
    runOn(m_ui, [] {
        // Only constructed, without isReady(), so there is no combined design to take a delete
        // action from. It is declared before the window and therefore outlives it.
        CCountingEbyApp unbuilt;
        CTestWinMain window(&unbuilt);
        EXPECT_EQ(window.createActionGestureDelete(), nullptr);
    });
    // Exactly one assertion, reported under the window adapter's name: the null answer alone would
    // not show that the missing design was noticed.
    EXPECT_EQ(traceController().takeAssertionsOf("CUICEbyWinMain"), 1U);
}

TEST_F(EbyAppBuild, windowAdapter_withoutABuiltApplication_answersNull)
{
    runOn(m_ui, [this] {
        // A window with no application at all; getters and factories alike answer null.
        CTestWinMain orphan(nullptr);
        EXPECT_EQ(orphan.getControl(), nullptr);
        EXPECT_EQ(orphan.getActionEbyOK(), nullptr);
        EXPECT_EQ(orphan.createActionTransformDesign(1), nullptr);
        // The second case is an application that exists but was not built, so its objects are
        // still null. It is kept in m_app, so the fixture's teardown terminates it.
        m_app = std::make_unique<CCountingEbyApp>();
        CTestWinMain early(m_app.get());
        EXPECT_EQ(early.getCombinedDesign(), nullptr);
        EXPECT_EQ(early.getActionEbyStitchOut(), nullptr);
        EXPECT_EQ(early.getStorageDeviceCatalog(), nullptr);
    });
    // Unlike the delete gesture, these requests answer null without an assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAppBuild, requiredArguments_missing_assertWithTheClassesSource_andTheObjectIsBuiltAllTheSame)
{
    struct SCase {
        const char* source;
        // A function rather than a finished object, so that each constructor runs inside runOn(),
        // on the window thread. The different pointer types are converted to the common counted
        // base.
        std::function<UIF::IUIFReferenceCounted*()> make;
    };
    // The source is the name the assertion is reported under, which need not be the class made:
    // the first two cases make different actions, and both report CUIActionEbyControl.
    const SCase cases[] = {
        {"CUIActionEbyControl", [] { return new UICEby::CUIActionEbyOK(nullptr); }},
        {"CUIActionEbyControl", [] { return new UICEby::CUIActionEbyMoveHoopToDefinedPosition(nullptr, 1); }},
        {"CUIActionEbySelectHoop", [] { return new UICEby::CUIActionEbySelectHoop(nullptr); }},
        {"CUIActionEbyTransformDesign", [] { return new UICEby::CUIActionEbyTransformDesign(nullptr, 7); }},
        {"CUICEbyModelIncrementKnobActions", [] { return new UICEby::CUICEbyModelIncrementKnobActions(nullptr); }},
    };
    for (const SCase& test : cases) {
        runOn(m_ui, [&] {
            UIF::IUIFReferenceCounted* const made = test.make();
            ASSERT_NE(made, nullptr) << test.source;
            made->retain();
            made->release();
        });
        // The expected assertion is taken out first, exactly one of it; only then can the next
        // line show that nothing else was reported under another source.
        EXPECT_EQ(traceController().takeAssertionsOf(test.source), 1U) << test.source;
        EXPECT_TRUE(assertions().empty()) << test.source;
    }
    // The hoop choice without its application does nothing when run.
    runOn(m_ui, [] {
        auto* const select = new UICEby::CUIActionEbySelectHoop(nullptr);
        select->retain();
        // With no application to call, execute() must return without effect; the test passes by
        // getting past this line.
        select->execute(nullptr);
        select->release();
    });
    // Making this action reported its missing application again. The table has already counted
    // that case, so the report is just dropped.
    clearAssertions();
}

}  // namespace
}  // namespace ebyapptest
