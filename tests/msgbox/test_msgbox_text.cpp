// The text behind keyboards and number pads: adding, backspace over character references, clearing, finishing, the parameter built by type, the calculator and the text actions.
#include "support/CAssertionRecorder.h"

#include "UICUtil/CUIModelText.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFValueModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace msgboxtest {
namespace {

using UICUtil::CUIModelText;

constexpr std::int32_t kLongId = 74;     // VXK_DISPLAY_CONTRAST
constexpr std::int32_t kFloatId = 104;   // EBY_FABRIC_THICKNESS
constexpr std::int32_t kBoolId = 136;    // EBY_AUTO_THREAD_CUTTER_IS_ON
constexpr std::int32_t kStringId = 259;  // VXK_WELCOME_TEXT
constexpr std::int32_t kBytesId = 44;    // VXK_THUMBNAIL

// Notes every callback in order.
class CTextListener : public CUIModelText::ITextCB {
public:
    void onTextEdited(const PARI::CParameterRef& parameter) override
    {
        calls.push_back("edited");
        edited = parameter;
    }
    void onTextCleared() override { calls.push_back("cleared"); }
    void onValueTaken(const PARI::CParameterRef& parameter) override
    {
        calls.push_back("taken");
        // Only the latest parameter is kept; finishing without a usable binding overwrites it with
        // an empty one.
        taken = parameter;
    }
    void onTextNotification4(float value) override { calls.push_back("float4 " + std::to_string(value)); }
    void onTextNotification5(float value) override { calls.push_back("float5 " + std::to_string(value)); }
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        // Swapping leaves `calls` empty, so each `take()` covers just the calls since the one
        // before.
        out.swap(calls);
        return out;
    }
    std::vector<std::string> calls;
    PARI::CParameterRef edited;
    PARI::CParameterRef taken;
};

class MsgBoxText : public ::testing::Test {
protected:
    // The fixture's own reference, the 1 that the reference count in the actions test ends on. All
    // counting here goes through this base by name.
    MsgBoxText() { m_model->UIF::CUIFSimpleTextPresentationModel::retain(); }
    ~MsgBoxText() override { m_model->UIF::CUIFSimpleTextPresentationModel::release(); }
    void use(CUIModelText* model)
    {
        // The new model is held before the old one is let go, so passing the current model doesn't
        // destroy it. Listeners stay with the old model and have to be added again.
        model->UIF::CUIFSimpleTextPresentationModel::retain();
        m_model->UIF::CUIFSimpleTextPresentationModel::release();
        m_model = model;
    }
    std::string shown() { return m_model->textProvider()->text(); }

    testsupport::CAssertionRecorder m_assertions;
    CUIModelText* m_model{new CUIModelText(0)};
};

struct SBackSpace {
    const char* before;
    const char* after;
    // Whether the "cleared" callback came, which is not the same as an empty result: a text that
    // was empty before reports no clearing.
    bool cleared;
};

TEST_F(MsgBoxText, backSpace_removesAWholeCharacterReference_orOneCharacter)
{
    // A reference counts only when ";" ends it and "&#" opens it: "ab&#1025;" drops to "ab", while
    // "x#12;" and "a&12;" lose one character. "&#;" goes whole even without digits.
    const SBackSpace cases[] = {
        {"ab&#1025;", "ab", false}, {"ab1;", "ab1", false}, {"&#12;", "", true},      {"a", "", true},
        {"x#12;", "x#12", false},   {"&#;", "", true},      {"a&12;", "a&12", false}, {"", "", false},
        {"x;", "x", false},
    };
    for (const SBackSpace& one : cases) {
        SCOPED_TRACE(one.before);
        CTextListener listener;
        m_model->setText(one.before);
        // Added after `setText`, which reports "edited" itself, so the listener hears `backSpace`
        // alone.
        m_model->addTextCB(&listener);
        m_model->backSpace();
        EXPECT_EQ(shown(), one.after);
        const std::vector<std::string> calls = listener.take();
        const bool cleared = std::find(calls.begin(), calls.end(), "cleared") != calls.end();
        EXPECT_EQ(cleared, one.cleared);
        m_model->removeTextCB(&listener);
    }
}

TEST_F(MsgBoxText, lengths_setTextKeeps349_addTextFillsUpTo350)
{
    // 400 characters are cut to 349. Of "abc" only the "a" then fits, making 350, and after that
    // nothing more is taken. A null text counts as empty.
    const std::string four(400, 'x');
    m_model->setText(four.c_str());
    EXPECT_EQ(m_model->text().size(), CUIModelText::kMaxSetText);
    m_model->addText("abc");
    EXPECT_EQ(m_model->text().size(), CUIModelText::kMaxText);
    EXPECT_EQ(m_model->text().back(), 'a');
    m_model->addText(four.c_str());
    EXPECT_EQ(m_model->text().size(), CUIModelText::kMaxText);
    m_model->setText(nullptr);
    EXPECT_EQ(shown(), "");
}

TEST_F(MsgBoxText, aReferenceTypedAtTheLimit_isCutThere_andBackspaceRemovesOnlyItsLastByte)
{
    // 347 characters leave room for three of the reference's seven, "&#1". As no ";" closes it,
    // backspace sees plain text and takes the "1" alone.
    const std::string filled(347, 'x');
    m_model->setText(filled.c_str());
    m_model->addText("&#1041;");
    EXPECT_EQ(shown(), filled + "&#1");
    m_model->backSpace();
    EXPECT_EQ(shown(), filled + "&#");
}

TEST_F(MsgBoxText, callbacks_inOrder_finishKeepsTheText_andACallbackIsHeldOnce)
{
    CTextListener listener;
    m_model->addTextCB(&listener);
    // The second add must change nothing: each call is still noted once, and the single removal
    // below silences the listener.
    m_model->addTextCB(&listener);
    m_model->addText("2.5");
    EXPECT_EQ(listener.take(), (std::vector<std::string>{"edited", "float4 2.500000"}));
    // "2.5x" is read up to the "x", so both float notices still give 2.5 while the text keeps the
    // "x".
    m_model->addText("x");
    m_model->finishEntry();
    EXPECT_EQ(listener.take(), (std::vector<std::string>{"edited", "float4 2.500000", "taken", "float5 2.500000"}));
    EXPECT_EQ(shown(), "2.5x");
    m_model->setText("abc");
    m_model->finishEntry();
    // Not a number: no float notices; no bound parameter: an empty one.
    EXPECT_EQ(listener.take(), (std::vector<std::string>{"edited", "taken"}));
    EXPECT_FALSE(listener.taken);
    // Clearing reports "edited" before "cleared", with no float notice since an empty text holds
    // no number.
    m_model->clearText();
    EXPECT_EQ(listener.take(), (std::vector<std::string>{"edited", "cleared"}));
    m_model->removeTextCB(&listener);
    m_model->addText("1");
    EXPECT_TRUE(listener.take().empty());
}

struct SBuilt {
    std::int32_t id;
    PARI::CVariant* start;
    const char* shownText;
    const char* entered;
    const char* builtText;
};

TEST_F(MsgBoxText, boundParameter_showsItsText_andBuildsTheEnteredValueByItsType)
{
    // Numbers are taken from the start of the entry: "12x" gives 12, "abc" gives 0. Floats come
    // back with five decimals. A bool is true for a number other than 0, so "2" gives true, and
    // "yes", which holds no number, gives false.
    const SBuilt cases[] = {
        {kLongId, new PARI::CVariant(std::int32_t{12}), "12", "12x", "12"},
        {kLongId, new PARI::CVariant(std::int32_t{-3}), "-3", "abc", "0"},
        {kFloatId, new PARI::CVariant(1.5f), "1.50000", "2.25", "2.25000"},
        {kFloatId, new PARI::CVariant(1.5f), "1.50000", "zz", "0.00000"},
        {kBoolId, new PARI::CVariant(true), "true", "2", "true"},
        {kBoolId, new PARI::CVariant(false), "false", "0", "false"},
        {kBoolId, new PARI::CVariant(true), "true", "yes", "false"},
        {kStringId, new PARI::CVariant("Hello"), "Hello", "World", "World"},
    };
    for (const SBuilt& one : cases) {
        SCOPED_TRACE(std::string(one.shownText) + " " + one.entered);
        const PARI::CParameterRef bound(new PARI::CParameter(static_cast<std::uint16_t>(one.id), one.start));
        CTextListener listener;
        m_model->addTextCB(&listener);
        m_model->setParameter(bound);
        EXPECT_EQ(shown(), one.shownText);
        // The entry goes through `clearText` and `addText` because `setText` would drop the
        // binding, and `finishEntry` would then hand over an empty parameter.
        m_model->clearText();
        m_model->addText(one.entered);
        m_model->finishEntry();
        ASSERT_TRUE(listener.taken);
        EXPECT_EQ(listener.taken->getId(), one.id);
        // The built value is the new parameter's DEFAULT.
        EXPECT_TRUE(listener.taken->hasLayer(PARI::kLayerDefault));
        EXPECT_EQ(CUIModelText::parameterText(listener.taken), one.builtText);
        m_model->removeTextCB(&listener);
    }
}

TEST_F(MsgBoxText, parametersWithoutATextForm_showNothing_andBuildNothing)
{
    CTextListener listener;
    m_model->addTextCB(&listener);
    m_model->setParameter(PARI::CParameterRef(new PARI::CParameter(kStringId)));
    EXPECT_EQ(shown(), "");
    BTI::CByteArray bytes;
    m_model->setParameter(PARI::CParameterRef(new PARI::CParameter(kBytesId, new PARI::CVariant(bytes))));
    EXPECT_EQ(shown(), "");
    // The byte parameter is still bound and the entry isn't empty, yet no value of its type is
    // built from text, so the listener gets an empty parameter.
    m_model->addText("1");
    m_model->finishEntry();
    EXPECT_FALSE(listener.taken);
    // `setText` unbinds.
    m_model->setParameter(PARI::CParameterRef(new PARI::CParameter(kLongId, new PARI::CVariant(std::int32_t{5}))));
    m_model->setText("7");
    EXPECT_FALSE(m_model->parameter());
    m_model->removeTextCB(&listener);
}

// Keys of the calculator: digits, or an operator.
struct SKey {
    // Null marks an operator key, and only then is `op` read; digit keys carry 0 there.
    const char* digits;
    std::int32_t op;
};

struct SCalculation {
    const char* name;
    std::vector<SKey> keys;
    const char* shown;
};

TEST_F(MsgBoxText, calculator_table)
{
    using O = CUIModelText::EOperator;
    // Fractions show two decimals (7 / 2 is "3.50"), whole results none. An operator first carries
    // out the pending one, so "6 x 0 +" already shows 0. Division by zero gives 0, not "Error".
    // The product 99999999 x 10 is over the limit, while 99999999 less three times itself gives
    // -199999998, a value a 32-bit float couldn't hold exactly.
    const SCalculation cases[] = {
        {"7 / 2 =", {{"7", 0}, {nullptr, O::kOpDivide}, {"2", 0}, {nullptr, O::kOpEquals}}, "3.50"},
        {"6 x 0 +", {{"6", 0}, {nullptr, O::kOpMultiply}, {"0", 0}, {nullptr, O::kOpAdd}}, "0"},
        {"5 / 0 =", {{"5", 0}, {nullptr, O::kOpDivide}, {"0", 0}, {nullptr, O::kOpEquals}}, "0"},
        {"12 - 20 =", {{"12", 0}, {nullptr, O::kOpSubtract}, {"20", 0}, {nullptr, O::kOpEquals}}, "-8"},
        {"over the limit", {{"99999999", 0}, {nullptr, O::kOpMultiply}, {"10", 0}, {nullptr, O::kOpEquals}}, "Error"},
        {"error restarts from 0",
         {{"99999999", 0},
          {nullptr, O::kOpMultiply},
          {"10", 0},
          {nullptr, O::kOpEquals},
          {"4", 0},
          {nullptr, O::kOpAdd},
          {"1", 0},
          {nullptr, O::kOpEquals}},
         "5"},
        {"clear", {{"9", 0}, {nullptr, O::kOpAdd}, {"1", 0}, {nullptr, O::kOpClear}}, "0"},
        {"result then digit replaces",
         {{"2", 0}, {nullptr, O::kOpAdd}, {"3", 0}, {nullptr, O::kOpEquals}, {"5", 0}},
         "5"},
        {"far below zero stays a number",
         {{"99999999", 0},
          {nullptr, O::kOpSubtract},
          {"99999999", 0},
          {nullptr, O::kOpSubtract},
          {"99999999", 0},
          {nullptr, O::kOpSubtract},
          {"99999999", 0},
          {nullptr, O::kOpEquals}},
         "-199999998"},
    };
    for (const SCalculation& one : cases) {
        SCOPED_TRACE(one.name);
        // A fresh model for each case, so no pending operator or error carries over. Built with 1
        // it has a calculator and starts at "0"; the fixture's default, built with 0, is plain
        // text.
        use(new CUIModelText(1));
        EXPECT_EQ(shown(), "0");
        for (const SKey& key : one.keys) {
            if (key.digits != nullptr) {
                m_model->addText(key.digits);
            } else {
                m_model->calculator()->step(key.op);
            }
        }
        EXPECT_EQ(shown(), one.shown);
    }
}

TEST_F(MsgBoxText, actions_runTheirOperation_andNeedAModel)
{
    use(new CUIModelText(1));
    auto* seven = CUIModelText::createActionAddText(m_model, "7");
    auto* divide = CUIModelText::createActionCalculatorOperation(m_model, CUIModelText::kOpDivide);
    auto* two = CUIModelText::createActionAddText(m_model, "2");
    auto* equals = CUIModelText::createActionCalculatorOperation(m_model, CUIModelText::kOpEquals);
    auto* back = CUIModelText::createActionBackSpace(m_model);
    auto* clear = CUIModelText::createActionClear(m_model);
    auto* finished = CUIModelText::createActionFinished(m_model);
    UIF::IUIFActionCB* all[] = {seven, divide, two, equals, back, clear, finished};
    for (UIF::IUIFActionCB* action : all) {
        action->retain();
    }
    CTextListener listener;
    m_model->addTextCB(&listener);
    seven->execute(nullptr);
    divide->execute(nullptr);
    two->execute(nullptr);
    equals->execute(nullptr);
    EXPECT_EQ(shown(), "3.50");
    // Backspace works on a calculated result too: "3.50" loses its last "0", and finishing reads
    // 3.5 from what is left.
    back->execute(nullptr);
    EXPECT_EQ(shown(), "3.5");
    finished->execute(nullptr);
    EXPECT_EQ(listener.calls.back(), "float5 3.500000");
    // This empties the text; the calculator's own `kOpClear` shows "0" instead.
    clear->execute(nullptr);
    EXPECT_EQ(shown(), "");
    m_model->removeTextCB(&listener);
    // Each action holds its model.
    EXPECT_EQ(m_model->UIF::CUIFSimpleTextPresentationModel::referenceCount(), 8);
    for (UIF::IUIFActionCB* action : all) {
        action->release();
    }
    EXPECT_EQ(m_model->UIF::CUIFSimpleTextPresentationModel::referenceCount(), 1);

    // Without a model: the assertion of each maker's line and no action.
    EXPECT_EQ(CUIModelText::createActionAddText(nullptr, "1"), nullptr);
    EXPECT_EQ(CUIModelText::createActionBackSpace(nullptr), nullptr);
    EXPECT_EQ(CUIModelText::createActionCalculatorOperation(nullptr, 1), nullptr);
    EXPECT_EQ(CUIModelText::createActionClear(nullptr), nullptr);
    EXPECT_EQ(CUIModelText::createActionFinished(nullptr), nullptr);
    // A count of 1 for each value shows that each maker raised its own assertion, once; the value
    // is printed to tell which one is off.
    for (const std::int32_t line : {47, 71, 272, 153, 94}) {
        EXPECT_EQ(m_assertions.count("CUIModelText", line), 1u) << line;
    }
}

TEST_F(MsgBoxText, calculatorOperationOfAPlainText_doesNothing)
{
    // The maker hands out an action even though this model has no calculator; it is executing it
    // that has no effect.
    auto* divide = CUIModelText::createActionCalculatorOperation(m_model, CUIModelText::kOpDivide);
    divide->retain();
    m_model->setText("8");
    divide->execute(nullptr);
    EXPECT_EQ(shown(), "8");
    divide->release();
}

}  // namespace
}  // namespace msgboxtest
