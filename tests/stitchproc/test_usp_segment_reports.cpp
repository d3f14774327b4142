// What the user's error handler receives when a segment's references or default properties are missing.
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace Param = USP::Param;

// Records the composed reports; the user's handler receives only those.
class CComposedReports : public USPI::IErrorHandler {
public:
    // The defaulted comparison lets a test check a whole report list at once, so a missing, extra
    // or reordered report fails as surely as a wrong text.
    struct SReport {
        bool isError;
        std::int32_t code;
        std::string text;
        bool operator==(const SReport&) const = default;
    };

    // The text is copied into a std::string, so the record stays valid after the call returns.
    void doError(USPI::EError code, const char* text) override { reports.push_back({true, code, text}); }
    void doError(USPI::EError /*code*/, std::int32_t /*paramId*/, const char* /*text*/) override {}
    void doError(USPI::EError /*code*/, std::int32_t /*paramId*/) override {}
    void doError(USPI::EError /*code*/, const PARI::CParameterRef& /*param*/) override {}
    void doError(USPI::EError /*code*/) override {}
    void doWarning(USPI::EWarning code, const char* text) override { reports.push_back({false, code, text}); }
    void doWarning(USPI::EWarning /*code*/, std::int32_t /*paramId*/, const char* /*text*/) override {}
    void doWarning(USPI::EWarning /*code*/, std::int32_t /*paramId*/) override {}
    void doWarning(USPI::EWarning /*code*/, const PARI::CParameterRef& /*param*/) override {}
    void doWarning(USPI::EWarning /*code*/) override {}

    std::vector<SReport> reports;
};

// One combination holds one pattern with two segments of one action each. Segment 0 refers to the
// thread tension that segment 1 owns, and no control link is ever set for it.
class UspSegmentReportsTest : public ::testing::Test {
protected:
    UspSegmentReportsTest()
    {
        // The handler is attached before the tree is built, so a composed report raised during
        // setup would land in the same list and break the tests' exact comparisons.
        manager.setErrorHandler(&handler);
        const USP::CElementRef pattern(factory.createPattern());
        combination->addChild(pattern);
        for (std::int32_t i = 0; i < 2; ++i) {
            const USP::CElementRef segment(factory.createSegment());
            segment->addChild(USP::CElementRef(factory.createAction()));
            pattern->addChild(segment);
        }
        // Both casts rely on the loop having added only segments. The pointers are plain observers
        // and keep nothing alive.
        referring = static_cast<USP::CSegment*>(pattern->getChild(0));
        referenced = static_cast<USP::CSegment*>(pattern->getChild(1));
        referenced->addOwnParameter(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_THREAD_TENSION), new PARI::CVariant(3.0F))));
        // The numbers follow the tree: pattern 0, then segment 1, and -1 because the owner is a
        // segment and not an action.
        USP::CElementPointer pointer(combination.get(), false);
        pointer.setNumbers(0, 1, -1);
        referring->setRefProperty(Param::SEW_THREAD_TENSION,
                                  USP::COperandRef(new USP::CPropertyOperation(pointer, Param::SEW_THREAD_TENSION)));
    }

    // Members are built in this order and destroyed in reverse: the manager needs the table, the
    // factory needs the forwarder and the operands, and the combination needs the factory. Moving
    // one above what it uses would hand it an object not yet constructed.
    USP::CDefaultErrorTable table;
    USP::CErrorManager manager{table};
    CComposedReports handler;
    USP::CElementErrorForwarder elementErrors{manager};
    USP::CMachineDefaultFactory machineDefaults;
    USP::COperandFactory operands{&machineDefaults};
    USP::CElementFactory factory{elementErrors, operands};
    USP::CElementRef combination{factory.createCombination()};
    USP::CSegment* referring{nullptr};
    USP::CSegment* referenced{nullptr};
};

TEST_F(UspSegmentReportsTest, aReferencedPropertyWithoutItsLink_isError33NamingTheProperty)
{
    // Without this check, an empty property list could be mistaken for a fault in the processing
    // itself.
    ASSERT_EQ(referring->getRefPropertyCount(), 1);
    EXPECT_FALSE(referring->processReferenceProperties());
    const std::vector<CComposedReports::SReport> expected{
        {true, 33, "The control link of a referenced property cannot be found.  ParameterName: SEW_THREAD_TENSION"}};
    EXPECT_EQ(handler.reports, expected);
}

TEST_F(UspSegmentReportsTest, aReferencedPropertyWhoseOwnerIsGone_isError32ThenError33)
{
    // Taking segment 1 out of the pattern leaves the numbers 0, 1 with nothing to find. The test
    // must not use the referenced pointer after this line.
    combination->getChild(0)->removeChild(referenced);
    EXPECT_FALSE(referring->processReferenceProperties());
    // One call gives both reports: the missing owner does not end the processing before the link
    // is looked for, and error 32 comes first.
    const std::vector<CComposedReports::SReport> expected{
        {true, 32, "The owner of a referenced property cannot be found.  ParameterName: SEW_THREAD_TENSION"},
        {true, 33, "The control link of a referenced property cannot be found.  ParameterName: SEW_THREAD_TENSION"}};
    EXPECT_EQ(handler.reports, expected);
}

TEST_F(UspSegmentReportsTest, eachMissingDefaultScaleProperty_isWarning4NamingItAndTheSegment)
{
    referring->createDefaultScaleProperties();
    const std::string added = "A missing default property was added. Modifications on this will not be hold!";
    // The description is appended without a separator, so it has to bring its own leading space or
    // punctuation.
    const std::string where = referring->describeForMessage();
    const std::vector<CComposedReports::SReport> expected{
        {false, 4, added + "  ParameterName: SEW_SEGMENT_OFFSET_X" + where},
        {false, 4, added + "  ParameterName: SEW_SEGMENT_SCALE_X" + where},
        {false, 4, added + "  ParameterName: SEW_SEGMENT_SCALE_Y" + where}};
    EXPECT_EQ(handler.reports, expected);
}

}  // namespace
