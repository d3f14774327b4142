// The component-presence model: asked once at construction, by exact name; hides and disables when absent.
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "support/CNamesSystemMGR.h"

#include "SYMI/ISystemMGR.h"
#include "UIF/CUIFDerivedModels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testsupport::CNamesSystemMGR;

// Checks a model that tells whether a named component is registered, against a system manager that
// knows a given list of names and counts the questions put to it. The manager must exist before a
// model is built, because the model asks in its constructor and keeps the answer. Held takes a
// reference to a model for the length of a scope and gives it back at the end, and it cannot be
// copied, since a copy would release without having retained.
template <typename T> struct Held {
    T* model;
    explicit Held(T* m) : model(m) { model->retain(); }
    ~Held() { model->release(); }
    T* operator->() const { return model; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

using UICUtil::CUIModelIsSubSystemRegistered;

TEST(UICUtilSubSystemModel, exactNameDecidesVisibleAndEnabled)
{
    // Serves as the system manager only while this local lives; a later test relies on finding
    // none.
    CNamesSystemMGR system({"EBY", "FFY", "UIC"});
    struct SCase {
        const char* name;
        bool present;
    };
    // Case, a trailing blank and a shortened name each make a different name. An empty or null
    // name counts as absent.
    const SCase cases[] = {
        {"EBY", true}, {"FFY", true},  {"eby", false}, {"Eby", false},   {"EBY ", false},
        {"EB", false}, {"SWC", false}, {"", false},    {nullptr, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
        Held<CUIModelIsSubSystemRegistered> model(new CUIModelIsSubSystemRegistered(c.name));
        EXPECT_EQ(model->isVisible(), c.present);
        EXPECT_EQ(model->isEnabled(), c.present);
        EXPECT_FALSE(model->isPressed());
        EXPECT_FALSE(model->isSelected());
        EXPECT_EQ(model->helpPage(), nullptr);
        EXPECT_EQ(model->textProvider(), nullptr);
        EXPECT_EQ(model->bitmapProvider(), nullptr);
    }
}

TEST(UICUtilSubSystemModel, answerIsFixedAtConstruction_settersAndLaterRegistrationsChangeNothing)
{
    CNamesSystemMGR system({"EBY"});
    Held<CUIModelIsSubSystemRegistered> present(new CUIModelIsSubSystemRegistered("EBY"));
    Held<CUIModelIsSubSystemRegistered> absent(new CUIModelIsSubSystemRegistered("NBC"));
    // One question for each model built.
    EXPECT_EQ(system.questions(), 2);

    int notified = 0;
    struct CCounter : UIF::CUIFModelCB {
        int* count;
        explicit CCounter(int* c) : count(c) {}
        void modelChanged() override { ++*count; }
    } counter(&notified);
    present->addObserver(&counter);
    absent->addObserver(&counter);

    // The absent component turns up after its model was built, which must not change that model's
    // answer.
    system.add("NBC");
    for (CUIModelIsSubSystemRegistered* model : {present.model, absent.model}) {
        // Asks for the opposite of the present state, so a setter that took effect would show in
        // the checks below.
        model->setVisible(!model->isVisible());
        model->setEnabled(!model->isEnabled());
        model->setPressed(true);
        model->setSelected(true);
        model->setAuxiliaryState(nullptr);
    }
    EXPECT_TRUE(present->isVisible());
    EXPECT_TRUE(present->isEnabled());
    EXPECT_FALSE(present->isPressed());
    EXPECT_FALSE(present->isSelected());
    EXPECT_FALSE(absent->isVisible());
    EXPECT_FALSE(absent->isEnabled());
    // Setters without effect must not wake the observers either.
    EXPECT_EQ(notified, 0);
    // Still the two questions from construction: reading the state asks nothing.
    EXPECT_EQ(system.questions(), 2);

    // The counter is declared after the models and so destroyed before them; it must be taken off
    // first.
    present->removeObserver(&counter);
    absent->removeObserver(&counter);
}

TEST(UICUtilSubSystemModel, withoutSystemManager_theComponentIsAbsent)
{
    // A manager left over from another test would make the checks below meaningless.
    ASSERT_EQ(SYMI::ISystemMGR::findInstance(), nullptr);
    Held<CUIModelIsSubSystemRegistered> model(new CUIModelIsSubSystemRegistered("EBY"));
    EXPECT_FALSE(model->isVisible());
    EXPECT_FALSE(model->isEnabled());
}

TEST(UICUtilSubSystemModel, asCardSelector_presentAndAbsentGiveDifferentCards)
{
    CNamesSystemMGR system({"FFY"});
    auto* present = new CUIModelIsSubSystemRegistered("FFY");
    auto* absent = new CUIModelIsSubSystemRegistered("ASL");
    // The card models take over the new models; this test does not release those itself.
    Held<UIF::CUIFPresentationToValueModel> presentCard(new UIF::CUIFPresentationToValueModel(present));
    Held<UIF::CUIFPresentationToValueModel> absentCard(new UIF::CUIFPresentationToValueModel(absent));
    EXPECT_EQ(presentCard->value(), 1.0f);
    EXPECT_EQ(absentCard->value(), 0.0f);
}

}  // namespace
