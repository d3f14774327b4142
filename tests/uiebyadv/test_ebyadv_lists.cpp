// The advisor's lists, bread crumbs, control and holder: the chosen entry, the pages, the "No Fabric" shortcut,
// applying before a choice, and the holder's life cycle with the configuration loaded by class name.
#include "AdvisorFixture.h"

#include "UICEby/CUICEbyProxyGenericValue.h"
#include "UICEby/CUICEbyStitchAdvisorAction.h"
#include "UICEby/CUICEbyStitchAdvisorBreadCrumbProxy.h"
#include "UICEby/CUICEbyStitchAdvisorControl.h"
#include "UICEby/CUICEbyStitchAdvisorGenericList.h"
#include "UICEby/CUICEbyStitchAdvisorThing.h"
#include "UICEby/IUICEbyStitchAdvisorAction.h"
#include "UICI/CUIConfirmationToken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ebyadvtest {
namespace {

using UICEby::CUICEbyGenericValue;
using UICEby::CUICEbyStitchAdvisorControl;
using UICEby::CUICEbyStitchAdvisorGenericList;

// Both techniques below use this one design, so a noted load shows that something was applied, but
// not which entry asked for it.
const std::string kSquare = "Motifs/SQUARE.EXP";

// Notes every choice as "<label> from <list>".
class CChoiceLog : public UICEby::IUICEbyStitchAdvisorAction {
public:
    void onEntryChosen(CUICEbyGenericValue* entry, CUICEbyStitchAdvisorGenericList* list) override
    {
        // The list is compared by address, so a choice reported with the wrong list shows up as "
        // elsewhere" in the log text.
        choices.push_back(entry->label() + (list == expectedList ? " here" : " elsewhere"));
    }
    // Set after construction, because the list needs the log as its action before its own address
    // is known.
    CUICEbyStitchAdvisorGenericList* expectedList{nullptr};
    Lines choices;
};

class EbyAdvisorLists : public AdvisorFixture {
protected:
    std::string twoTechniques()
    {
        // Couching has no "No Fabric" entry and leads to the fabric page. Punchwork has one, in
        // second place, and takes the shortcut. The tests below count on these positions:
        // technique 0 is the long way, technique 1 the short one.
        return configurationText(
            {{"Couching", {{"Denim", parameterLine(807, kSquare) + parameterLine(43, "3")}, {"Felt", ""}}},
             {"Punchwork", {{"Towelling", ""}, {"No Fabric", parameterLine(807, kSquare)}}}});
    }
};

TEST_F(EbyAdvisorLists, aListAnswersItsItemsAndTellsItsActionOfAChoice)
{
    auto configuration = readConfiguration(twoTechniques());
    ui([&] {
        CChoiceLog log;
        auto* list = new CUICEbyStitchAdvisorGenericList(&log);
        list->retain();
        log.expectedList = list;
        // -1 stands for "nothing chosen". The maximum is the item count less one, so an empty list
        // also answers -1 there.
        EXPECT_FLOAT_EQ(list->value(), -1.0f);
        EXPECT_FLOAT_EQ(list->maximum(), -1.0f);
        EXPECT_EQ(list->getItem(0), nullptr);

        ebyctltest::CNotificationCounter notified;
        list->addObserver(&notified);
        list->setItems(configuration->getTechnics());
        EXPECT_EQ(notified.count, 1);
        EXPECT_FLOAT_EQ(list->maximum(), 1.0f);
        EXPECT_FLOAT_EQ(list->value(), -1.0f);
        EXPECT_EQ(list->getItem(-1), nullptr);
        EXPECT_EQ(list->getItem(2), nullptr);
        EXPECT_EQ(list->getItem(0), configuration->technics()[0]);
        // The index is cut and not rounded: 1.7 gives item 1, whereas rounding would give 2, which
        // is outside the list and answers null.
        EXPECT_EQ(list->getItem(1.7f), configuration->technics()[1]);
        EXPECT_EQ(list->itemModel(1), configuration->technics()[1]);

        // Before a bread-crumb proxy was asked for, a choice only reaches the action.
        list->setValue(1);
        EXPECT_EQ(log.choices, Lines{"Punchwork here"});
        EXPECT_FLOAT_EQ(list->value(), 1.0f);
        EXPECT_EQ(notified.count, 2);

        // A value that is no item's index is ignored.
        for (float wrong : {-1.0f, 2.0f, 7.0f, std::numeric_limits<float>::quiet_NaN()}) {
            // NaN compares false with any number, so a check that merely looks for "too small" or
            // "too large" would let it through. None of the four values may change the selection,
            // reach the action or notify.
            list->setValue(wrong);
        }
        EXPECT_EQ(log.choices.size(), 1u);
        EXPECT_FLOAT_EQ(list->value(), 1.0f);
        EXPECT_EQ(notified.count, 2);

        // The proxy follows the chosen entry's bread crumb from now on.
        UICEby::CUICEbyStitchAdvisorBreadCrumbProxy* crumb = list->getBreadCrumbProxy();
        EXPECT_EQ(list->getBreadCrumbProxy(), crumb);
        // Punchwork is already chosen, yet the proxy shows 0: it does not pick up a choice made
        // before it was first asked for.
        EXPECT_FLOAT_EQ(crumb->value(), 0.0f);
        ebyctltest::CNotificationCounter crumbNotified;
        crumb->addObserver(&crumbNotified);
        list->setValue(0);
        EXPECT_EQ(crumb->target(), configuration->technics()[0]->getBreadCrumb());
        // The crumb carries the technique's index from the name table and not its place in the
        // list: Couching at place 0 shows 1, and Punchwork at place 1 shows 11.
        EXPECT_FLOAT_EQ(crumb->value(), 1.0f);
        EXPECT_EQ(crumbNotified.count, 1);
        list->setValue(1);
        EXPECT_FLOAT_EQ(crumb->value(), 11.0f);
        crumb->removeObserver(&crumbNotified);

        // New items leave the value as it is.
        list->setItems({});
        // The value may therefore stand above the maximum, here 1 against -1, until the next
        // choice. Code that reads the value should go through getItem(), which checks the range.
        EXPECT_FLOAT_EQ(list->value(), 1.0f);
        EXPECT_FLOAT_EQ(list->maximum(), -1.0f);
        // The counter lives on the stack and is taken off before the list can outlive it.
        list->removeObserver(&notified);
        list->release();
        configuration.reset();
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAdvisorLists, aBreadCrumbProxyShowsItsTargetOrZero)
{
    ui([] {
        auto* proxy = new UICEby::CUICEbyStitchAdvisorBreadCrumbProxy;
        proxy->retain();
        auto* crumb = new UICEby::CUICEbyStitchAdvisorBreadCrumb(7.0f);
        crumb->retain();
        EXPECT_FLOAT_EQ(proxy->value(), 0.0f);
        ebyctltest::CNotificationCounter notified;
        proxy->addObserver(&notified);
        proxy->setTarget(crumb);
        EXPECT_FLOAT_EQ(proxy->value(), 7.0f);
        // Setting the target notifies by itself, without the crumb's value changing.
        EXPECT_EQ(notified.count, 1);
        // The target stays while the proxy shows it.
        crumb->release();
        EXPECT_FLOAT_EQ(proxy->value(), 7.0f);
        // Taking the target away brings back the zero of the start, so an observer of the proxy
        // can read it without checking for a target.
        proxy->setTarget(nullptr);
        EXPECT_FLOAT_EQ(proxy->value(), 0.0f);
        proxy->removeObserver(&notified);
        proxy->release();
    });
}

TEST_F(EbyAdvisorLists, theControlLeadsFromTechniqueToFabricToRecommendation)
{
    auto configuration = readConfiguration(twoTechniques());
    ui([&] {
        auto* control = new CUICEbyStitchAdvisorControl(configuration.get());
        control->retain();
        auto* page = control->getModelPage();
        EXPECT_FLOAT_EQ(page->value(), 0.0f);
        EXPECT_FLOAT_EQ(page->minimum(), 0.0f);
        // Three pages: 0 shows the techniques, 1 the fabrics and 2 the recommendation.
        EXPECT_FLOAT_EQ(page->maximum(), 2.0f);
        // Making the control does not fill the list; fillTechniques() has to follow once the
        // configuration has been loaded.
        EXPECT_EQ(control->getTechnicList()->itemCount(), 0u);
        control->fillTechniques();
        ASSERT_EQ(control->getTechnicList()->itemCount(), 2u);

        // Applying before a choice does nothing.
        control->getActionApply()->run(0.0f);
        EXPECT_EQ(control->getChosenEntry()->target(), nullptr);

        // A technique without "No Fabric": its fabrics on the fabric page.
        control->getTechnicList()->setValue(0);
        // The list tells the control of the choice, and the control fills the fabric list and
        // turns the page. No entry is chosen yet, as the next checks show.
        EXPECT_FLOAT_EQ(page->value(), 1.0f);
        ASSERT_EQ(control->getFabricList()->itemCount(), 2u);
        EXPECT_EQ(control->getFabricList()->getItem(1), configuration->technics()[0]->fabrics()[1]);
        EXPECT_EQ(control->getChosenEntry()->target(), nullptr);

        // A fabric: its recommendation.
        control->getFabricList()->setValue(0);
        EXPECT_FLOAT_EQ(page->value(), 2.0f);
        EXPECT_EQ(control->getChosenEntry()->target(), configuration->technics()[0]->fabrics()[0]);

        // A technique with "No Fabric": straight to that entry's recommendation.
        page->setValue(0.0f);
        // Turning back to page 0 by hand does not clear the earlier choice; the new technique
        // replaces it.
        control->getTechnicList()->setValue(1);
        EXPECT_FLOAT_EQ(page->value(), 2.0f);
        // Still the 0 from choosing Denim, although "No Fabric" stands at place 1 of Punchwork.
        // The shortcut goes round the fabric list, so its value does not tell which entry is
        // recommended; getChosenEntry() does.
        EXPECT_FLOAT_EQ(control->getFabricList()->value(), 0.0f);
        EXPECT_EQ(control->getChosenEntry()->target(), configuration->technics()[1]->getNoFabricEntry());

        // Another list changes nothing.
        CUICEbyStitchAdvisorGenericList other(nullptr);
        // The control tells techniques from fabrics by the list that reports. This list is neither
        // of its own, so even a valid technique is ignored.
        control->onEntryChosen(configuration->technics()[0], &other);
        EXPECT_EQ(control->getChosenEntry()->target(), configuration->technics()[1]->getNoFabricEntry());

        control->getActionApply()->run(0.0f);
        control->release();
        configuration.reset();
    });
    // The run may leave work queued, and the noted lines are read once that is done. By then the
    // control and the configuration are gone.
    settle();
    // Exactly one load, although the action ran twice: the run before a choice left nothing
    // behind.
    EXPECT_EQ(takeLoads(), Lines{"load " + kSquare});
    // A request for 131 goes out although the entry gives 807 alone.
    EXPECT_EQ(takeRequests(), Lines{"131=0.275"});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAdvisorLists, theApplyActionOutlivingItsControlDoesNothing)
{
    auto configuration = readConfiguration(twoTechniques());
    ui([&] {
        auto* control = new CUICEbyStitchAdvisorControl(configuration.get());
        control->retain();
        control->fillTechniques();
        // Punchwork leads straight to a recommendation, so there is something to apply. If the run
        // below does nothing, that is because the control is gone and not because a choice is
        // lacking.
        control->getTechnicList()->setValue(1);
        UICEby::CUICEbyStitchAdvisorAction* const action = control->getActionApply();
        // Screens may hold the action longer than the control. This reference keeps it alive past
        // the control's release.
        action->retain();
        control->release();
        action->run(0.0f);
        action->release();
        configuration.reset();
    });
    settle();
    EXPECT_TRUE(takeLoads().empty());
    EXPECT_TRUE(takeRequests().empty());
}

// The holder with a loader of the test's.
class CTestAdvisorThing : public UICEby::CUICEbyStitchAdvisorThing {
public:
    CTestAdvisorThing(UICEby::CUICEbyCombinedDesign* design, UICEby::CUICEbyControl* control, Lines& loads)
        : CUICEbyStitchAdvisorThing(design, control), m_loads(loads)
    {
    }

protected:
    // A virtual call made in the base constructor would not reach this override, and m_loads is
    // bound after that constructor has run. The base therefore has to ask for the loader later
    // than its construction.
    std::unique_ptr<UICEby::CUICEbyDesignLoader> makeDesignLoader() override
    {
        return std::make_unique<CNotingLoader>(m_loads);
    }

private:
    // The fixture owns the lines and must outlive the holder and its loader.
    Lines& m_loads;
};

TEST_F(EbyAdvisorLists, theHolderMakesLoadsAndFillsTheAdvisorWithTheLifeCycle)
{
    setStoredConfiguration(twoTechniques());
    ui([&] {
        CTestAdvisorThing thing(m_design, m_control.get(), m_loads);
        // Before its build an initialise step only gives the token back.
        auto* root = new UICI::CUIConfirmationToken(nullptr);
        // The test's own reference. share() hands a further one to the holder, so a count of 1
        // after a step means that the holder has given its token back.
        root->addRef();
        thing.initialize(UICI::CUIConfirmationToken::share(root));
        EXPECT_EQ(root->count(), 1);
        EXPECT_EQ(thing.stitchAdvisorControl(), nullptr);

        // Asking for readiness is what builds the parts: the control was null just before and is
        // there just after.
        EXPECT_TRUE(thing.isReady());
        ASSERT_NE(thing.stitchAdvisorControl(), nullptr);
        ASSERT_NE(thing.configuration(), nullptr);
        ASSERT_NE(thing.designLoader(), nullptr);
        EXPECT_TRUE(thing.activate());
        EXPECT_TRUE(thing.prepare());
        EXPECT_EQ(thing.configuration()->getTechnics().size(), 2u);
        // The loaded techniques use the holder's own loader, here the noting one, which is why the
        // load below can be read from m_loads.
        EXPECT_EQ(thing.configuration()->technics()[0]->designLoader(), thing.designLoader());
        // The same call as before the build, but now it fills the technique list and then gives
        // the token back.
        thing.initialize(UICI::CUIConfirmationToken::share(root));
        EXPECT_EQ(root->count(), 1);
        EXPECT_EQ(thing.stitchAdvisorControl()->getTechnicList()->itemCount(), 2u);

        thing.stitchAdvisorControl()->getTechnicList()->setValue(1);
        thing.stitchAdvisorControl()->applySelection();

        thing.deinitialize(UICI::CUIConfirmationToken::share(root));
        EXPECT_EQ(root->count(), 1);
        thing.terminate();
        EXPECT_EQ(thing.stitchAdvisorControl(), nullptr);
        EXPECT_EQ(thing.configuration(), nullptr);
        // The loader stays when the control and the configuration go, so code after terminate()
        // must not take the three as one unit.
        EXPECT_NE(thing.designLoader(), nullptr);
        root->release();
    });
    EXPECT_EQ(takeLoads(), Lines{"load " + kSquare});
    EXPECT_EQ(takeRequests(), Lines{"131=0.275"});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAdvisorLists, aHolderWhoseConfigurationCannotBeLoadedShowsNoTechniques)
{
    ui([&] {
        CTestAdvisorThing thing(m_design, m_control.get(), m_loads);
        EXPECT_TRUE(thing.isReady());
        // A failed load does not stop the life cycle: the step still answers true and the advisor
        // stays empty.
        EXPECT_TRUE(thing.prepare());
        // A null token is allowed here, so a caller with nobody to confirm to can still
        // initialise.
        thing.initialize(nullptr);
        EXPECT_EQ(thing.stitchAdvisorControl()->getTechnicList()->itemCount(), 0u);
        thing.terminate();
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAdvisorLists, aLoadTheCatalogRefusesAnswersFalseAtOnce)
{
    ui([] {
        UICEby::CUICEbyDesignLoader loader;
        // No storage devices here, and a name without a device.
        EXPECT_FALSE(loader.loadDesign(kSquare));
        // Both names fail in the call itself: the first has a device part that is not present, the
        // second has no slash and so no device at all.
        EXPECT_FALSE(loader.loadDesign("SQUARE.EXP"));
    });
}

}  // namespace
}  // namespace ebyadvtest
