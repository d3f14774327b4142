// The action element: its stored form, copy, titles, flags and the link cycle of its action-level properties.
#include "PatternTreeDoubles.h"

#include "USPModel/CAction.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "PARI/CRwParamSet.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <regex>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::CAction;
using USP::CElementRef;

// Makes actions (kind 0) and parameter sets, as the processor's factory does.
class CActionFactory : public CTestElementFactory {
public:
    // The base factory answers null for every name, so reading and copying need this override.
    // Names other than these two still give null.
    SERI::IComplexType* create(const char* className) override
    {
        if (std::strcmp(className, "Action") == 0) {
            return new CAction(*this, 0.0F, 0.0F, 0);
        }
        if (std::strcmp(className, "ParameterSet") == 0) {
            return new PARI::CRwParamSet();
        }
        return nullptr;
    }
};

// An owner that counts the queries an action forwards to it.
class CAskedOwner : public CTestElement {
public:
    explicit CAskedOwner(USP::IElementFactory& factory) : CTestElement(factory, USP::kLevelSegment) {}
    bool isMirroredVertically() override
    {
        ++asked;
        return true;
    }
    bool hasSidewayMotion() override
    {
        ++asked;
        return true;
    }
    // Counts both queries in one number, so one of each gives 2.
    int asked{0};
};

// The cast is unchecked: the reference must not be empty and must hold a CAction, not a
// CTestElement.
CAction& asAction(const CElementRef& element)
{
    return static_cast<CAction&>(*element);
}

// The input is made by cutting the FFX element out of freshly written XML, so the test follows the
// writer's format instead of a fixed text. The steps 1.5 and -0.25 are exact in binary, so they
// pass through text without rounding.
TEST(ActionElement, readWithoutFfx_answersThePointAndFfx0_andIsWrittenWithFfx0)
{
    CActionFactory factory;
    CElementRef written(new CAction(factory, 1.5F, -0.25F, 0));
    written->setFfx(2.0F);
    std::string xml = streamroundtrip::writeXml(*written);
    // The same action stored without its optional sideways step.
    const std::string withoutFfx = std::regex_replace(xml, std::regex("<FFX[^<]*</FFX>\\s*"), "");
    // Had the pattern matched nothing, the read below would get the complete form and the missing
    // FFX would go untested.
    ASSERT_NE(withoutFfx, xml);

    CElementRef read(factory.createAction());
    ASSERT_TRUE(read);
    ASSERT_EQ(streamroundtrip::readXml(withoutFfx, *read), SERI::kStateGood) << withoutFfx;
    EXPECT_FLOAT_EQ(read->getX(), 1.5F);
    EXPECT_FLOAT_EQ(read->getY(), -0.25F);
    EXPECT_FLOAT_EQ(read->getFfx(), 0.0F);
    const USP::CElementPoint point = read->getPoint();
    EXPECT_FLOAT_EQ(point.x, 1.5F);
    EXPECT_FLOAT_EQ(point.y, -0.25F);

    const std::string again = streamroundtrip::writeXml(*read);
    const std::size_t x = again.find("<X");
    const std::size_t y = again.find("<Y");
    const std::size_t property = again.find("<Property");
    const std::size_t ffx = again.find("<FFX");
    // Only FFX needs this check. A missing earlier tag has the position npos, the largest value,
    // and would fail one of the comparisons below, while a missing FFX would pass the last one.
    ASSERT_NE(ffx, std::string::npos) << again;
    EXPECT_LT(x, y) << again;
    EXPECT_LT(y, property) << again;
    EXPECT_LT(property, ffx) << again;
    // With FFX cut out again the text must equal the input, so the added FFX is the only
    // difference between what was read and what is written.
    EXPECT_EQ(std::regex_replace(again, std::regex("<FFX[^<]*</FFX>\\s*"), ""), withoutFfx);

    // Without the required "Y" the read fails.
    const std::string withoutY = std::regex_replace(xml, std::regex("<Y[^<]*</Y>\\s*"), "");
    ASSERT_NE(withoutY, xml);
    // A fresh action is used, so values from the successful read above cannot hide the failure.
    CElementRef refused(factory.createAction());
    EXPECT_NE(streamroundtrip::readXml(withoutY, *refused), SERI::kStateGood);
}

// Files and hosts give the steps: one that is no finite number or lies
// beyond 10 m is a format error, in every encoding the tree is read from.
TEST(ActionElement, aStepThatIsNoNumberOrAbsurd_failsTheRead)
{
    CActionFactory factory;
    CElementRef written(new CAction(factory, 1.5F, -0.25F, 0));
    written->setFfx(0.5F);
    const std::string xml = streamroundtrip::writeXml(*written);
    struct SCase {
        const char* attribute;
        const char* value;
        bool good;
    };
    // The limit belongs to the accepted range: -10000 is read, -10000.5 is not. 1e300 is too large
    // for a float at all, whereas 1e30 fits into one and can be refused only for its range.
    const SCase cases[] = {
        {"X", "nan", false},   {"X", "1e300", false},  {"Y", "inf", false},   {"Y", "-10000.5", false},
        {"FFX", "nan", false}, {"FFX", "1e30", false}, {"X", "-10000", true}, {"Y", "9999.5", true},
    };
    for (const SCase& c : cases) {
        // The opening bracket is part of the pattern, so a case for X does not touch the FFX
        // element, whose name also ends in X.
        const std::string changed =
            std::regex_replace(xml, std::regex(std::string("<") + c.attribute + ">[^<]*</" + c.attribute + ">"),
                               std::string("<") + c.attribute + ">" + c.value + " </" + c.attribute + ">");
        // Without a replacement the good original would be read; the cases that expect success
        // would then pass for the wrong reason.
        ASSERT_NE(changed, xml) << c.attribute;
        CElementRef read(factory.createAction());
        EXPECT_EQ(streamroundtrip::readXml(changed, *read) == SERI::kStateGood, c.good)
            << c.attribute << " " << c.value;
    }
    // Binary data offers no text to edit, so the bad step is given to the constructor and written
    // out. The refusal is expected from the read.
    for (const float step : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        CElementRef bad(new CAction(factory, step, 0.0F, 0));
        CElementRef read(factory.createAction());
        EXPECT_NE(streamroundtrip::readBinary(streamroundtrip::writeBinary(*bad), *read), SERI::kStateGood) << step;
    }
}

// The three steps all differ, so fields that were swapped or left at zero by one of the encodings
// would show.
TEST(ActionElement, roundTrip_keepsOwnPropertiesInXmlFileAndBinary)
{
    CActionFactory factory;
    CElementRef written(new CAction(factory, -3.0F, 4.5F, 0));
    written->setFfx(0.75F);
    written->addOwnParameter(makeBoolParameter(Param::SEW_ACTION_HAS_TO_BE_X_BALANCED, true));

    CElementRef fromFile(factory.createAction());
    ASSERT_EQ(streamroundtrip::readXmlFile(streamroundtrip::writeXmlFile(*written), *fromFile), SERI::kStateGood);
    CElementRef fromBinary(factory.createAction());
    ASSERT_EQ(streamroundtrip::readBinary(streamroundtrip::writeBinary(*written), *fromBinary), SERI::kStateGood);
    // Loops over pointers to the two references, so both results go through the same checks
    // without copying the references.
    for (const CElementRef* read : {&fromFile, &fromBinary}) {
        EXPECT_FLOAT_EQ((*read)->getX(), -3.0F);
        EXPECT_FLOAT_EQ((*read)->getY(), 4.5F);
        EXPECT_FLOAT_EQ((*read)->getFfx(), 0.75F);
        EXPECT_TRUE((*read)->hasOwnParameter(Param::SEW_ACTION_HAS_TO_BE_X_BALANCED));
    }
}

TEST(ActionElement, deepCopy_isUntitledOfKind0_withTheSamePointFfxAndOwnProperties)
{
    CActionFactory factory;
    // Kind 1, the title and the Npx of 3.0 all differ from what the copy is expected to have, so a
    // plain copy of every field would fail here.
    CElementRef original(new CAction(factory, 2.0F, -1.0F, 1));
    asAction(original).setTitle("t");
    original->setFfx(0.5F);
    original->setNpx(3.0);
    original->addOwnParameter(makeBoolParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH, true));

    const CElementRef copy = original->makeDeepCopy();
    ASSERT_TRUE(copy);
    ASSERT_NE(copy.get(), original.get());
    // Starts with a text so that the check shows an empty title being written, not merely a string
    // left untouched.
    std::string title = "unset";
    copy->getTitle(title);
    EXPECT_EQ(title, "");
    EXPECT_EQ(asAction(copy).getKind(), 0);
    EXPECT_FLOAT_EQ(copy->getX(), 2.0F);
    EXPECT_FLOAT_EQ(copy->getY(), -1.0F);
    EXPECT_FLOAT_EQ(copy->getFfx(), 0.5F);
    // Npx is not copied: the original has 3.0 and the copy starts at 0.
    EXPECT_FLOAT_EQ(copy->getNpx(), 0.0F);
    ASSERT_TRUE(copy->hasOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH));
    // The copy owns its properties: changing them leaves the original's.
    EXPECT_NE(copy->findOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH).get(),
              original->findOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH).get());

    // A bare action copies into an action without a property set.
    CElementRef bare(new CAction(factory, 1.0F, 1.0F, 0));
    // The copy must not gain an empty set: the absence of own properties is itself kept as null.
    const CElementRef bareCopy = bare->makeDeepCopy();
    ASSERT_TRUE(bareCopy);
    EXPECT_EQ(bareCopy->getOwnParameters(), nullptr);
}

TEST(ActionElement, deepCopy_withoutActionsFromTheFactory_isNull)
{
    // This factory answers null for every class name, so the copy has no action to fill and comes
    // back as an empty reference.
    CTestElementFactory factory;
    CElementRef original(new CAction(factory, 2.0F, -1.0F, 0));
    EXPECT_FALSE(original->makeDeepCopy());
}

TEST(ActionElement, titleIsConstant_theStoredTitleIsAnsweredIntoAText)
{
    CActionFactory factory;
    CElementRef action(new CAction(factory, 0.0F, 0.0F, 0));
    // The two forms of getTitle differ: the one without arguments answers a constant even after
    // setTitle, and the one with a string argument gives the stored title.
    EXPECT_EQ(action->getTitle(), "action (const title)");
    asAction(action).setTitle("Stitch 3");
    EXPECT_EQ(action->getTitle(), "action (const title)");
    std::string title;
    action->getTitle(title);
    EXPECT_EQ(title, "Stitch 3");
    EXPECT_EQ(action->getLevel(), USP::kLevelAction);
    EXPECT_STREQ(action->getClassName(), "Action");
}

TEST(ActionElement, kindIsTheEditorFlag_byItsLowByte)
{
    CActionFactory factory;
    // Only the low byte counts: 0x100 has the low byte 0 and is not inserted, while 0x1FF has 0xFF
    // and is, although both are nonzero as a whole.
    const struct {
        std::int32_t kind;
        bool inserted;
    } cases[] = {{0, false}, {1, true}, {0x100, false}, {0x1FF, true}};
    for (const auto& c : cases) {
        CAction action(factory, 0.0F, 0.0F, c.kind);
        const USP::AElement& element = action;
        EXPECT_EQ(element.isEditorInserted(), c.inserted) << c.kind;
    }
}

TEST(ActionElement, ownerQueries_areForwarded_andFalseWithoutOwner)
{
    CActionFactory factory;
    CElementRef action(new CAction(factory, 0.0F, 0.0F, 0));
    EXPECT_FALSE(action->isMirroredVertically());
    EXPECT_FALSE(action->hasSidewayMotion());

    // Declared after the action and so destroyed before it; the destructor of the test element
    // then clears the action's owner.
    CElementRef owner(new CAskedOwner(factory));
    auto& asked = static_cast<CAskedOwner&>(*owner);
    owner->addChild(action);
    // Without inheriting, the owner is not asked.
    EXPECT_FALSE(asAction(action).isMirroredVertically(false));
    // The owner would have answered true, so both the false above and the count of 0 show that it
    // was not asked.
    EXPECT_EQ(asked.asked, 0);
    EXPECT_TRUE(action->isMirroredVertically());
    EXPECT_TRUE(action->hasSidewayMotion());
    // One call for each of the two queries, each forwarded once.
    EXPECT_EQ(asked.asked, 2);

    std::vector<CElementRef> actions;
    action->collectActions(actions);
    // An action collects itself, so the list holds exactly this one element and not its owner.
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(actions[0].get(), action.get());
}

TEST(ActionElement, userSettings_areThoseOfTheOwnProperties)
{
    CActionFactory factory;
    CElementRef action(new CAction(factory, 0.0F, 0.0F, 0));
    EXPECT_FALSE(action->hasUserSettings());
    // Holds the parameter stored in the action, not the one passed in, so the user value set below
    // reaches the action. A default value alone is not a user setting.
    const PARI::CParameterRef tension = addOwn(*action, makeFloatParameter(Param::SEW_THREAD_TENSION, 4.0F));
    EXPECT_FALSE(action->hasUserSettings());
    tension->setUserFloat(5.0F);
    EXPECT_TRUE(action->hasUserSettings());
}

TEST(ActionElement, linkAll_linksOnlyTheFlagsTheActionHas_andUnlinkAllRemovesThem)
{
    const std::int32_t flags[] = {Param::SEW_ACTION_HAS_TO_BE_X_BALANCED, Param::SEW_ACTION_HAS_TO_BE_Y_BALANCED,
                                  Param::SEW_SUPPRESS_TRIPLE_STITCH};
    CActionFactory factory;
    // None of the flags: no link of theirs, and the cycle still succeeds.
    CElementRef bare(new CAction(factory, 0.0F, 0.0F, 0));
    EXPECT_TRUE(bare->linkAll());
    for (const std::int32_t id : flags) {
        EXPECT_FALSE(bare->findSecondaryLink(id)) << id;
    }
    // Unlinking succeeds even though none of the flags was linked.
    EXPECT_TRUE(bare->unlinkAll());

    // Each flag alone becomes a secondary link over that very parameter.
    for (const std::int32_t id : flags) {
        CElementRef action(new CAction(factory, 0.0F, 0.0F, 0));
        const PARI::CParameterRef own = addOwn(*action, makeBoolParameter(id, true));
        ASSERT_TRUE(action->linkAll()) << id;
        // Compares addresses: the link must refer to the stored parameter itself, since an equal
        // copy would miss later changes to it.
        EXPECT_EQ(action->findSecondaryLinkParameter(id).get(), own.get()) << id;
        // The flags that were not added must stay without a link, which shows that each one is
        // linked on its own account.
        for (const std::int32_t other : flags) {
            if (other != id) {
                EXPECT_FALSE(action->findSecondaryLink(other)) << id << " " << other;
            }
        }
        EXPECT_TRUE(action->unlinkAll()) << id;
        EXPECT_FALSE(action->findSecondaryLink(id)) << id;
    }
}

TEST(ActionElement, directionalTensionWithoutOrientation_failsTheCheckAndTheLinkCycle)
{
    CActionFactory factory;
    CElementRef action(new CAction(factory, 0.0F, 0.0F, 0));
    addOwn(*action, makeBoolParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING, true));
    // Serves as a probe: a step after the check would link it, so a missing link shows that the
    // cycle stopped early.
    addOwn(*action, makeBoolParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH, true));
    EXPECT_FALSE(action->checkValueRanges());
    const auto warnings = reportsOf(factory.errors, false, USP::kWarningNeedsCollaborationProperty);
    // Guards the access to the first entry. The number of warnings is left open; only the first
    // one's parameter is checked.
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings[0].parameterId, Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING);
    // The cycle stops at the check: the later steps link nothing.
    EXPECT_FALSE(action->linkAll());
    EXPECT_FALSE(action->findSecondaryLink(Param::SEW_SUPPRESS_TRIPLE_STITCH));

    // The angle is 0, so it is the presence of the property that satisfies the check, not a
    // particular value. The same probe is then linked.
    addOwn(*action, makeFloatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0F));
    EXPECT_TRUE(action->checkValueRanges());
    EXPECT_TRUE(action->linkAll());
    EXPECT_TRUE(action->findSecondaryLink(Param::SEW_SUPPRESS_TRIPLE_STITCH));
}

TEST(ActionElement, isValid_reportsError34UntilTheActionIsConsistent)
{
    CActionFactory factory;
    CElementRef action(new CAction(factory, 0.0F, 0.0F, 0));
    // A new action is not consistent, and asking once records exactly one error.
    EXPECT_FALSE(action->isValid());
    const auto errors = reportsOf(factory.errors, true, USP::kErrorNotProcessed);
    ASSERT_EQ(errors.size(), 1U);
    // Calling rfind with position 0 tests for a prefix, so whatever follows the combination info
    // is left open.
    EXPECT_EQ(errors[0].text.rfind(" ElementName = Action,  \r\nCombinationInfo: ", 0), 0U) << errors[0].text;

    action->setConsistent(true);
    EXPECT_TRUE(action->isValid());
    // The recorder is never cleared, so a count still at 1 means that the second call of isValid
    // reported nothing.
    EXPECT_EQ(reportsOf(factory.errors, true, USP::kErrorNotProcessed).size(), 1U);
}

}  // namespace
}  // namespace stitchmodeltest
