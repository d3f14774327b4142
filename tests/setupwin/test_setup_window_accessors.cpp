// The setup window's two accessors for its builder: the owner's touch calibration as a click action and the
// calculator's text model, null before the owner has made them, and the text model edited by key actions made from
// the accessor.
#include "SetupWinFixture.h"

#include "UICUtil/CUIModelText.h"
#include "UIF/CUIFActionButton.h"
#include "UIM43/shared/CUIActionCalibrateTouch.h"

#include <gtest/gtest.h>

#include <memory>

namespace setupwintest {
namespace {

class SetupWindowAccessors : public SetupWinFixture {};

TEST_F(SetupWindowAccessors, beforeTheOwnersBuildStep_bothAccessorsAnswerNull)
{
    runOn(m_thread, [&] {
        UIM43::CUISubAppSetup owner;
        UIM43::CUIWinSetup early(&owner);
        EXPECT_EQ(early.getCalibrateTouchAction(), nullptr);
        EXPECT_EQ(early.getModelCalculatorText(), nullptr);
    });
}

TEST_F(SetupWindowAccessors, withTheOwnersObjects_answerThemAndTouchNoReferenceCount)
{
    UIM43::CUISubAppSetup& owner = *m_app->setup();
    runOn(m_thread, [&] {
        ASSERT_NE(owner.touchCalibration(), nullptr);
        ASSERT_NE(owner.calculatorText(), nullptr);
        const auto countBefore = owner.calculatorText()->referenceCount();
        UIF::IUIFActionCB* const action = window().getCalibrateTouchAction();
        EXPECT_EQ(action, static_cast<UIF::IUIFActionCB*>(owner.touchCalibration()));
        EXPECT_EQ(window().getModelCalculatorText(), owner.calculatorText());
        EXPECT_EQ(window().getModelCalculatorText(), window().getModelCalculatorText());
        EXPECT_EQ(owner.calculatorText()->referenceCount(), countBefore);
    });
}

TEST_F(SetupWindowAccessors, keyActionsMadeFromTheTextModel_editTheOwnersText)
{
    UIM43::CUISubAppSetup& owner = *m_app->setup();
    runOn(m_thread, [&] {
        UICUtil::CUIModelText* const text = window().getModelCalculatorText();
        ASSERT_NE(text, nullptr);
        text->setText("0");
        auto key = std::make_unique<UIF::CUIFActionButton>(0, 0, 58, 52);
        for (const char* typed : {"7", ".", "5"}) {
            UICUtil::CUIModelText::CActionAddText* const add = UICUtil::CUIModelText::createActionAddText(text, typed);
            add->retain();
            add->execute(key.get());
            add->release();
        }
        EXPECT_EQ(owner.calculatorText()->text(), "7.5");
    });
}

}  // namespace
}  // namespace setupwintest
