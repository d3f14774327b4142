// The parameter actions of the buttons: set a value by the parameter's type, step within the limits, the enabled flag a screen area's life cycle drives, the factory's actions, writing into a value model, the edit box and the access-code box.
#include "UiParamsFixture.h"

#include "UICUtil/CUIActionAlterParameterFactory.h"
#include "UICUtil/CUIActionChangeParameter.h"
#include "UICUtil/CUIActionCheckPassword.h"
#include "UICUtil/CUIActionEditParameter.h"
#include "UICUtil/CUIActionIncrementParameter.h"
#include "UICUtil/CUIActionSelectValue.h"

#include "UICI/CUIThingContainer.h"

#include <cmath>

namespace uiparamstest {
namespace {

using UICUtil::CUIActionAlterParameterFactory;
using UICUtil::CUIActionChangeParameter;
using UICUtil::CUIActionCheckPassword;
using UICUtil::CUIActionEditParameter;
using UICUtil::CUIActionIncrementParameter;
using UICUtil::CUIActionSelectValue;

constexpr std::int32_t kBoolId = 55;
constexpr std::int32_t kLongId = 74;
constexpr std::int32_t kFloatId = 214;
constexpr std::int32_t kTextId = 259;
constexpr std::int32_t kCorrectionXId = 133;
constexpr std::int32_t kCorrectionYId = 134;

class UiParamsActions : public UiParamsFixture {
protected:
    // What the owner was asked since the last call, "id=value" each.
    std::vector<std::string> asked()
    {
        std::vector<std::string> texts;
        for (const PARI::CParameterRef& request : m_owner->take()) {
            texts.push_back(std::to_string(request->getId()) + "=" + requestText(request));
        }
        return texts;
    }
    using Texts = std::vector<std::string>;
};

// Counts its runs.
class CCountingAction : public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* /*widget*/) override { ++runs; }
    int runs{0};
};

struct SSet {
    std::int32_t id;
    float value;
    const char* sent;
};

TEST_F(UiParamsActions, changeParameter_buildsTheValueByTheIdsType)
{
    for (const std::int32_t id : {kBoolId, kLongId, kFloatId, kTextId}) {
        own(id);
    }
    const SSet cases[] = {
        {kBoolId, 0.5f, "55=true"}, {kBoolId, 0.0f, "55=false"}, {kBoolId, -1.0f, "55=false"},
        {kLongId, 2.9f, "74=2"},    {kLongId, -2.9f, "74=-2"},   {kFloatId, 0.4f, "214=0.4"},
    };
    ui([&] {
        for (const SSet& one : cases) {
            CUIActionChangeParameter action(one.id, one.value);
            action.execute(nullptr);
        }
    });
    Texts expected;
    for (const SSet& one : cases) {
        expected.emplace_back(one.sent);
    }
    EXPECT_EQ(asked(), expected);
    EXPECT_TRUE(assertions().empty());

    // A text cannot be made from a number.
    ui([&] { CUIActionChangeParameter(kTextId, 1.0f).execute(nullptr); });
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(assertionCount("CUIActionAlterParameter", 113), 1u);
}

TEST_F(UiParamsActions, incrementParameter_addsTheStep_heldAtTheLimits_nothingWithoutANumber)
{
    own(kFloatId);
    ui([&] { CUIActionIncrementParameter(kFloatId, 0.2f).execute(nullptr); });
    EXPECT_TRUE(asked().empty());

    auto* atMax =
        new PARI::CParameter(kFloatId, new PARI::CVariant(0.0f), new PARI::CVariant(-1.0f), new PARI::CVariant(1.0f));
    atMax->setValue(new PARI::CVariant(1.0f));
    publish(atMax);
    ui([&] {
        CUIActionIncrementParameter(kFloatId, 0.2f).execute(nullptr);
        CUIActionIncrementParameter(kFloatId, -0.2f).execute(nullptr);
    });
    EXPECT_EQ(asked(), (Texts{"214=1", "214=0.8"}));
}

TEST_F(UiParamsActions, registeredActions_actOnlyWhileTheirAreaIsInitialised_unregisteredAlways)
{
    own(kFloatId);
    publish(kFloatId, 0.4f);
    ui([&] {
        auto* registered = new CUIActionIncrementParameter(kFloatId, 0.2f);
        registered->retain();
        UICI::CUIThingContainer things;
        things.add(registered);
        registered->execute(nullptr);  // constructed: acts
        EXPECT_TRUE(things.isReady());
        EXPECT_TRUE(things.isReady());  // a second build takes no second reference
        EXPECT_EQ(registered->referenceCount(), 2);
        registered->execute(nullptr);  // built: waits for the area
        things.initialize(nullptr);
        registered->execute(nullptr);  // acts
        things.deinitialize(nullptr);
        registered->execute(nullptr);  // does not
        things.terminate();
        EXPECT_EQ(registered->referenceCount(), 1);
        registered->release();

        CUIActionChangeParameter loose(kFloatId, 0.5f);
        loose.execute(nullptr);
    });
    EXPECT_EQ(asked(), (Texts{"214=0.6", "214=0.6", "214=0.5"}));
}

TEST_F(UiParamsActions, factory_setsByType_andStepsOneOrTwoParameters)
{
    for (const std::int32_t id : {kLongId, kTextId, kCorrectionXId, kCorrectionYId}) {
        own(id);
    }
    publish(kCorrectionXId, std::int32_t{10});
    publish(kCorrectionYId, std::int32_t{10});
    ui([&] {
        auto* factory = new CUIActionAlterParameterFactory;
        UIF::IUIFActionCB* const actions[] = {
            factory->createActionChangeParameter(kLongId, -2.9f),
            factory->createActionChangeParameter(kTextId, 1.5f),
            factory->createActionIncrementParameter(kCorrectionYId, 5.9f, kCorrectionXId, -5.0f),
            factory->createActionIncrementParameter(kCorrectionYId, 1.0f, -1, 3.0f),
            factory->createActionIncrementParameter(-1, 1.0f, -1, 1.0f),
        };
        for (UIF::IUIFActionCB* action : actions) {
            action->retain();
            action->execute(nullptr);
            action->release();
        }
        // Its end deletes it.
        factory->terminate();
    });
    EXPECT_EQ(asked(), (Texts{"74=-2", "259=1.5", "134=15", "133=5", "134=11"}));
}

TEST_F(UiParamsActions, selectValue_writesIntoTheModel_holdingIt_noneDoesNothing)
{
    ui([&] {
        auto* model = new UIF::CUIFDefaultValueModel;
        model->retain();
        {
            CUIActionSelectValue select(model, 0.75f);
            EXPECT_EQ(model->referenceCount(), 2);
            select.execute(nullptr);
            EXPECT_EQ(model->value(), 0.75f);
        }
        EXPECT_EQ(model->referenceCount(), 1);
        model->release();
        CUIActionSelectValue nothing(nullptr, 1.0f);
        nothing.execute(nullptr);

        // Registered, it holds itself from its build to its end.
        auto* registered = new CUIActionSelectValue(nullptr, 0.0f);
        registered->retain();
        UICI::CUIThingContainer things;
        things.add(registered);
        EXPECT_TRUE(things.isReady());
        EXPECT_EQ(registered->referenceCount(), 2);
        things.terminate();
        EXPECT_EQ(registered->referenceCount(), 1);
        registered->release();
    });
}

TEST_F(UiParamsActions, editParameter_confirmedAsksForTheEntry_cancelledOrWithoutIdNothing)
{
    own(kTextId);
    publish(kTextId, "Dealer");
    m_boxes->answers = {{0, std::string("New dealer")}, {1, std::string("Other")}};
    ui([&] {
        auto* edit = new CUIActionEditParameter(kTextId, 5);
        edit->retain();
        edit->execute(nullptr);
        edit->execute(nullptr);
        EXPECT_EQ(edit->referenceCount(), 1);
        edit->release();
        CUIActionEditParameter(-1, 5).execute(nullptr);
    });
    EXPECT_EQ(asked(), (Texts{"259=New dealer"}));
    ASSERT_EQ(m_boxes->shown.size(), 2u);
    EXPECT_EQ(m_boxes->shown[0].type, 5);
    EXPECT_EQ(m_boxes->shown[0].valueBefore, PARI::CVariant("Dealer").toString());
}

struct SCode {
    const char* what;
    CScriptedBoxes::SAnswer answer;
    int accepted;
    int cancelled;
};

TEST_F(UiParamsActions, checkPassword_onlyTheExactCodeRunsTheAcceptAction_cancelRunsTheCancelAction)
{
    const std::string code = "738293";
    const SCode cases[] = {
        {"right code", {0, code}, 1, 0},
        {"confirmed empty", {0, std::string()}, 0, 0},
        {"one digit more", {0, code + "0"}, 0, 0},
        {"a zero byte more", {0, code + std::string(1, '\0')}, 0, 0},
        {"wrong digit", {0, std::string("738294")}, 0, 0},
        {"cancelled with the code", {1, code}, 0, 1},
    };
    for (const SCode& one : cases) {
        SCOPED_TRACE(one.what);
        m_boxes->answers = {one.answer};
        m_boxes->shown.clear();
        ui([&] {
            auto* accept = new CCountingAction;
            auto* cancel = new CCountingAction;
            accept->retain();
            cancel->retain();
            auto* check = new CUIActionCheckPassword(code.c_str(), accept, cancel);
            check->retain();
            check->execute(nullptr);
            check->release();
            EXPECT_EQ(accept->runs, one.accepted);
            EXPECT_EQ(cancel->runs, one.cancelled);
            EXPECT_EQ(accept->referenceCount(), 1);
            accept->release();
            cancel->release();
        });
        ASSERT_EQ(m_boxes->shown.size(), 1u);
        EXPECT_EQ(m_boxes->shown[0].type, 6);
        EXPECT_EQ(m_boxes->shown[0].text, "PIN");
        EXPECT_EQ(m_boxes->shown[0].parameterId, 234);
    }
    // Neither the code nor an entry reaches the trace.
    for (const paramstest::SRecordedLine& line : m_recorder.getLines()) {
        EXPECT_EQ(line.text.find("73829"), std::string::npos) << line.text;
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UiParamsActions, checkPassword_anEmptyCode_acceptsNoEntry_notEvenAnEmptyOne)
{
    // An empty code is what a missing access setting leaves: nothing opens.
    m_boxes->answers = {{0, std::string()}, {0, std::string("738293")}, {1, std::string()}};
    ui([&] {
        auto* accept = new CCountingAction;
        auto* cancel = new CCountingAction;
        accept->retain();
        cancel->retain();
        CUIActionCheckPassword emptyCode("", accept, cancel);
        for (int entry = 0; entry < 3; ++entry) {
            emptyCode.execute(nullptr);
        }
        EXPECT_EQ(accept->runs, 0);
        EXPECT_EQ(cancel->runs, 1);
        accept->release();
        cancel->release();
    });
    EXPECT_EQ(m_boxes->shown.size(), 3u);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UiParamsActions, checkPassword_withoutCode_asserts_andAcceptsNothing_withoutActionsRunsNothing)
{
    m_boxes->answers = {{0, std::string()}, {1, std::string()}};
    ui([&] {
        auto* accept = new CCountingAction;
        accept->retain();
        CUIActionCheckPassword noCode(nullptr, accept, nullptr);
        noCode.execute(nullptr);
        noCode.execute(nullptr);
        EXPECT_EQ(accept->runs, 0);
        accept->release();
    });
    EXPECT_EQ(assertionCount("CUIActionCheckPassword", 50), 1u);
}

}  // namespace
}  // namespace uiparamstest
