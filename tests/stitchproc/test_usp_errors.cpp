// The processor's error table and error manager: the texts the user's handler receives.
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CParameter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using USPI::EError;
using USPI::EWarning;

// Records what reaches the user's handler; only the composed overloads may be called.
class CRecordingHandler : public USPI::IErrorHandler {
public:
    // The code is kept as a plain integer so that errors and warnings fit in one list, with
    // isError telling them apart. The text is a std::string copy, so a report stays readable after
    // the caller's buffer is gone.
    struct SReport {
        bool isError;
        std::int32_t code;
        std::string text;
        bool operator==(const SReport&) const = default;
    };

    // Builds a std::string from the pointer, so the text must not be null.
    void doError(EError code, const char* text) override { reports.push_back({true, code, text}); }
    // The overloads that carry a parameter or no text only count the call. A test can then show
    // that the manager resolved names and texts itself before it called the handler.
    void doError(EError /*code*/, std::int32_t /*paramId*/, const char* /*text*/) override { ++wrongCalls; }
    void doError(EError /*code*/, std::int32_t /*paramId*/) override { ++wrongCalls; }
    void doError(EError /*code*/, const PARI::CParameterRef& /*param*/) override { ++wrongCalls; }
    void doError(EError /*code*/) override { ++wrongCalls; }
    void doWarning(EWarning code, const char* text) override { reports.push_back({false, code, text}); }
    void doWarning(EWarning /*code*/, std::int32_t /*paramId*/, const char* /*text*/) override { ++wrongCalls; }
    void doWarning(EWarning /*code*/, std::int32_t /*paramId*/) override { ++wrongCalls; }
    void doWarning(EWarning /*code*/, const PARI::CParameterRef& /*param*/) override { ++wrongCalls; }
    void doWarning(EWarning /*code*/) override { ++wrongCalls; }

    // Errors and warnings share this list in order of arrival, which lets a test compare whole
    // sequences by index.
    std::vector<SReport> reports;
    int wrongCalls{0};
};

class UspErrorManagerTest : public ::testing::Test {
protected:
    // The handler is declared last, but the constructor's body runs after all members are built,
    // so its address refers to a finished object here.
    UspErrorManagerTest() { m_manager.setErrorHandler(&m_handler); }

    // Must stay ahead of m_manager: members are built in declaration order and the manager's
    // initialiser uses the table.
    USP::CDefaultErrorTable m_table;
    USP::CErrorManager m_manager{m_table};
    CRecordingHandler m_handler;
};

TEST_F(UspErrorManagerTest, tableHoldsItsErrorsAndWarningsWithTheirTexts)
{
    // The counts fit the gaps probed below: codes 1 to 58 without 12 make 57 errors, and codes 1
    // to 21 without 6 make 20 warnings.
    EXPECT_EQ(m_table.getErrorCount(), 57U);
    EXPECT_EQ(m_table.getWarningCount(), 20U);
    // Covers the first and last codes, the gap at 12 and the values just outside the range, 0 and
    // 59, which must give the fallback text.
    const std::vector<std::pair<std::int32_t, std::string>> errors = {
        {1, "This file cannot be loaded."},
        {12, "unknown error"},
        {19, "Invalid constellation-range (from presser-foot, needle and stitchplate) in x-direction."},
        {25, "Invalid request, because the processor is not initialized (no valid combination!?)."},
        {54,
         "Geometry of a pattern and its functionality in Y-direction are inconsistent. Cannot determine scaling "
         "behaviour."},
        {58, "approval test failed."},
        {59, "unknown error"},
        {0, "unknown error"},
    };
    for (const auto& [code, text] : errors) {
        EXPECT_EQ(std::string(m_table.getErrorText(code)), text) << code;
    }
    const std::vector<std::pair<std::int32_t, std::string>> warnings = {
        {1, "This file cannot be reset completely."},
        {4, "A missing default property was added. Modifications on this will not be hold!"},
        {6, "unknown warning"},
        {16, "Property is inconsitent."},
        {21, "Segment has invalid action count."},
        {22, "unknown warning"},
    };
    for (const auto& [code, text] : warnings) {
        EXPECT_EQ(std::string(m_table.getWarningText(code)), text) << code;
    }
}

TEST_F(UspErrorManagerTest, everyOverloadReachesTheHandlerAsCodeAndComposedText)
{
    const std::string base = "A segment needs at least 2 actions.";
    // A default-constructed reference. The expected text for it is the base text alone, with no
    // name part.
    const PARI::CParameterRef parameter;
    // The order of these calls matters, because the results are compared by position with the list
    // below.
    m_manager.doError(static_cast<EError>(9), "t");
    m_manager.doError(static_cast<EError>(9), 9, "t");
    m_manager.doError(static_cast<EError>(9), 9);
    // No name is known for id 60000, so the composed text carries UNDEF in its place instead of
    // leaving the name part out.
    m_manager.doError(static_cast<EError>(9), 60000, "t");
    m_manager.doError(static_cast<EError>(9), parameter);
    m_manager.doError(static_cast<EError>(9));
    m_manager.doError(static_cast<EError>(12));
    m_manager.doWarning(static_cast<EWarning>(6));
    m_manager.doWarning(static_cast<EWarning>(2), "x");
    m_manager.doWarning(static_cast<EWarning>(2), 9);
    m_manager.doWarning(static_cast<EWarning>(2), 9, "x");
    m_manager.doWarning(static_cast<EWarning>(2), parameter);

    // Two joins are fixed here. A text without a parameter follows the base after three spaces,
    // while a text after a parameter name is attached directly: "SEW_SEGMENT_SCALE_X" and "t" give
    // "SEW_SEGMENT_SCALE_Xt".
    const std::vector<CRecordingHandler::SReport> expected = {
        {true, 9, base + "   t"},
        {true, 9, base + "  ParameterName: SEW_SEGMENT_SCALE_Xt"},
        {true, 9, base + "  ParameterName: SEW_SEGMENT_SCALE_X"},
        {true, 9, base + "  ParameterName: UNDEFt"},
        {true, 9, base},
        {true, 9, base},
        {true, 12, "unknown error"},
        {false, 6, "unknown warning"},
        {false, 2, "An invalid data found.   x"},
        {false, 2, "An invalid data found.  ParameterName: SEW_SEGMENT_SCALE_X"},
        {false, 2, "An invalid data found.  ParameterName: SEW_SEGMENT_SCALE_Xx"},
        {false, 2, "An invalid data found."},
    };
    // Stops the test on a wrong count, since the loop would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(m_handler.reports.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_handler.reports[i].isError, expected[i].isError) << i;
        EXPECT_EQ(m_handler.reports[i].code, expected[i].code) << i;
        EXPECT_EQ(m_handler.reports[i].text, expected[i].text) << i;
    }
    EXPECT_EQ(m_handler.wrongCalls, 0);
}

TEST_F(UspErrorManagerTest, withoutHandlerNothingIsReportedAndWithoutTableTextsAreUnknown)
{
    // Without a handler both reports are dropped, not stored: after the handler is set again,
    // exactly the two later reports arrive.
    m_manager.setErrorHandler(nullptr);
    m_manager.doError(static_cast<EError>(9), "t");
    m_manager.doWarning(static_cast<EWarning>(2));
    EXPECT_TRUE(m_handler.reports.empty());

    m_manager.setErrorHandler(&m_handler);
    m_manager.setErrorTable(nullptr);
    EXPECT_EQ(m_manager.getErrorTable(), nullptr);
    // The parameter's name still appears although the table is gone, so only the base text depends
    // on the table.
    m_manager.doError(static_cast<EError>(9), 9);
    m_manager.doWarning(static_cast<EWarning>(2));
    ASSERT_EQ(m_handler.reports.size(), 2U);
    EXPECT_EQ(m_handler.reports[0].text, "unknown error  ParameterName: SEW_SEGMENT_SCALE_X");
    EXPECT_EQ(m_handler.reports[1].text, "unknown warning");
}

// An element's warning reaches the user's handler with the code's text, the
// parameter's name and the element's own text.
TEST_F(UspErrorManagerTest, aPatternsSiblingIndexWithoutValue_reachesTheHandlerAsOneComposedWarningPerProcessing)
{
    // These four are declared in order of dependence: the factory takes the forwarder and the
    // operand factory, and the latter takes the machine defaults.
    USP::CElementErrorForwarder elementErrors{m_manager};
    USP::CMachineDefaultFactory machineDefaults;
    USP::COperandFactory operands{&machineDefaults};
    USP::CElementFactory factory{elementErrors, operands};
    const USP::CElementRef combination(factory.createCombination());
    const USP::CElementRef pattern(factory.createPattern());
    const USP::CElementRef segment(factory.createSegment());
    // Gives the segment two actions, the minimum named by the text of error 9. The new action is
    // the last child, hence the index getChildCount() - 1.
    for (const float x : {1.0F, -1.0F}) {
        segment->addChild(USP::CElementRef(factory.createAction()));
        segment->getChild(segment->getChildCount() - 1)->setX(x);
    }
    pattern->addChild(segment);
    combination->addChild(pattern);
    // The parameter is built from its id alone and gets no value, which is the condition the
    // warning reports.
    pattern->addOwnParameter(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(USP::Param::SEW_PATTERN_SIBLING_INDEX))));

    // Composed in the order name, element description, element text, with no separator added
    // between them. The description is taken from the pattern itself, so the test doesn't depend
    // on its wording.
    const std::string expected = "Property is inconsitent.  ParameterName: SEW_PATTERN_SIBLING_INDEX" +
                                 pattern->describeForMessage() +
                                 "\r\n --> Parameter has no default value!!! Value = 0 will be set.";
    // The reports are not cleared between passes, so the count of matches must be 1 and then 2. A
    // second check therefore warns again, once, and the check still returns true both times.
    for (std::size_t processing = 1; processing <= 2; ++processing) {
        ASSERT_TRUE(pattern->checkConsistency(true));
        std::size_t found = 0;
        for (const CRecordingHandler::SReport& report : m_handler.reports) {
            // The conditional operator binds more loosely than &&, so all three conditions
            // together choose 1 or 0. Reports that don't match are ignored rather than failed.
            found += !report.isError && report.code == 16 && report.text == expected ? 1U : 0U;
        }
        EXPECT_EQ(found, processing);
    }
    EXPECT_EQ(m_handler.wrongCalls, 0);
}

}  // namespace
