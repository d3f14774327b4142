// The mode models the screens follow (sub-mode, run mode and the one before, the current sewing or embroidery run mode) and the actions that ask the mode controller for a change.
#include "UiParamsFixture.h"

#include "UICUtil/CUIActionChangeToPreviousSystemMode.h"
#include "UICUtil/CUIActionEnterInitialMode.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIModelCurrentRunMode.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIModelValue.h"

#include "UICI/CUIThingContainer.h"

namespace uiparamstest {
namespace {

using UICUtil::CUIModelCurrentRunMode;
using UICUtil::CUIModelSYMPreviousRunMode;
using UICUtil::CUIModelSYMRunMode;
using UICUtil::CUIModelSYMSubMode;

// Checks the mode models by feeding them in two ways: the sub-mode and run-mode models through
// their setters, and the current-run-mode model through a system-mode broadcast sent by
// announce(). The actions are run on the UI thread, and the fixture's m_modes records what they
// ask of the mode controller. The last test follows reference counts to show how long a model
// registered in a container keeps hold of itself.
class UiParamsModes : public UiParamsFixture {
protected:
    using Texts = std::vector<std::string>;
    void announce(std::int32_t runMode, std::int32_t subMode)
    {
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode, subMode);
        // Waits for the broadcast to be handled, so that a following ui() check reads the new
        // value.
        settle();
    }
};

TEST_F(UiParamsModes, subMode_selectedAbove1_notifiesOnlyOnAChange)
{
    CUIModelSYMSubMode model;
    CObserver observer;
    model.addObserver(&observer);
    EXPECT_EQ(model.value(), 0.0f);
    struct SStep {
        std::int32_t subMode;
        bool selected;
        int changes;
    };
    // The model starts at 0, so the first 1 is a change although isSelected stays false. The
    // repeated 1 leaves the count at 1; 2 and 183 each add one.
    for (const SStep& step : {SStep{1, false, 1}, SStep{1, false, 1}, SStep{2, true, 2}, SStep{183, true, 3}}) {
        model.setSubMode(step.subMode);
        EXPECT_EQ(model.value(), static_cast<float>(step.subMode));
        EXPECT_EQ(model.isSelected(), step.selected) << step.subMode;
        EXPECT_EQ(observer.changes, step.changes) << step.subMode;
    }
    model.removeObserver(&observer);
}

TEST_F(UiParamsModes, runModes_0Then3Then1_leaveTheRunMode1AndThePrevious3_theSameAgainTellsNobody)
{
    CUIModelSYMRunMode current;
    CUIModelSYMPreviousRunMode previous;
    CObserver observer;
    current.addObserver(&observer);
    previous.addObserver(&observer);
    for (const std::int32_t runMode : {0, 3, 1}) {
        current.setRunMode(runMode);
        previous.setRunMode(runMode);
    }
    EXPECT_EQ(current.value(), 1.0f);
    EXPECT_EQ(previous.value(), 3.0f);
    // One observer is attached to both models, so 4 is the sum of their notices and does not say
    // how they divide.
    EXPECT_EQ(observer.changes, 4);
    current.setRunMode(1);
    // Setting the same mode again must not push 1 into the previous mode, which stays 3.
    previous.setRunMode(1);
    EXPECT_EQ(observer.changes, 4);
    EXPECT_EQ(previous.value(), 3.0f);
    EXPECT_FALSE(current.isSelected());
    current.removeObserver(&observer);
    previous.removeObserver(&observer);
}

TEST_F(UiParamsModes, currentRunMode_keepsTheLastOf0_1_6_andTellsNobody)
{
    auto model = makeOn<CUIModelCurrentRunMode>(m_ui);
    CObserver observer;
    ui([&] {
        model->addObserver(&observer);
        EXPECT_EQ(model->value(), 0.0f);
    });
    struct SStep {
        std::int32_t runMode;
        float value;
    };
    // Run modes 1, 6 and 0 map to the values 1, 2 and 0; the others keep the last value. After 6
    // the value therefore stays 2 through run modes 2 and 3.
    for (const SStep& step :
         {SStep{1, 1.0f}, SStep{6, 2.0f}, SStep{2, 2.0f}, SStep{3, 2.0f}, SStep{0, 0.0f}, SStep{9, 0.0f}}) {
        announce(step.runMode, 0);
        ui([&] { EXPECT_EQ(model->value(), step.value) << step.runMode; });
    }
    ui([&] {
        // The value went from 0 to 1, 2 and back to 0 without a notice, so whoever uses this model
        // has to read it again instead of waiting to be told.
        EXPECT_EQ(observer.changes, 0);
        model->removeObserver(&observer);
    });
    destroyOn(m_ui, model);
}

TEST_F(UiParamsModes, actions_askTheModeController_byKind)
{
    ui([&] {
        auto* factory = new UICUtil::CUIActionInvokeSYMModeFactory;
        // Seven actions give six requests: the one built with 0 as its first argument asks for
        // nothing, even though it carries 6 and 5.
        UIF::IUIFActionCB* const actions[] = {
            factory->createActionChangeSystemMode(3, 183),    factory->createActionChangeToPreviousSystemMode(),
            factory->createActionChangeToPreviousRunMode(),   new UICUtil::CUIActionInvokeSYMMode(0, 6, 5),
            new UICUtil::CUIActionChangeToPreviousSystemMode, new UICUtil::CUIActionEnterInitialMode,
            factory->createActionChangeSystemMode(6, 5),
        };
        for (UIF::IUIFActionCB* action : actions) {
            // The test holds the action only while it runs, and must not touch it after the
            // release.
            action->retain();
            action->execute(nullptr);
            action->release();
        }
        // Its end deletes it.
        factory->terminate();
    });
    settle();
    EXPECT_EQ(m_modes->take(), (Texts{"mode 3::183", "previous mode", "previous run mode", "previous mode",
                                      "initial mode", "mode 6::5"}));
}

TEST_F(UiParamsModes, registeredModels_holdThemselvesFromTheirBuildToTheirEnd_once)
{
    auto* subMode = new CUIModelSYMSubMode;
    auto* runMode = new CUIModelSYMPreviousRunMode;
    auto* value = new UICUtil::CUIModelValue;
    UIF::CUIFValueModel* const models[] = {subMode, runMode, value};
    for (UIF::CUIFValueModel* model : models) {
        // The test's own reference keeps the models readable after the container has ended.
        model->retain();
    }
    {
        UICI::CUIThingContainer things;
        things.add(subMode);
        things.add(runMode);
        things.add(value);
        EXPECT_TRUE(things.isReady());
        // Asked twice on purpose: a model takes its reference to itself once, so the count below
        // is 2 (the test and the model) and not 3.
        EXPECT_TRUE(things.isReady());
        for (UIF::CUIFValueModel* model : models) {
            EXPECT_EQ(model->referenceCount(), 2);
        }
        things.initialize(nullptr);
        things.deinitialize(nullptr);
        things.terminate();
        // The second terminate must not give up another reference. The count has to stay at 1, or
        // the test's own hold would be lost.
        things.terminate();
    }
    for (UIF::CUIFValueModel* model : models) {
        EXPECT_EQ(model->referenceCount(), 1);
    }
    EXPECT_EQ(value->maximum(), 1.0f);
    EXPECT_EQ(value->value(), 0.0f);
    EXPECT_TRUE(value->isEnabled());
    for (UIF::CUIFValueModel* model : models) {
        model->release();
    }
    // Built and ended without anybody else holding it: its end destroys it.
    auto* alone = new CUIModelSYMSubMode;
    EXPECT_TRUE(alone->isReady());
    alone->terminate();
}

}  // namespace
}  // namespace uiparamstest
