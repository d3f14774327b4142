// The segment element: construction, stored reference geometry and reference properties, absolute X of the actions read, working copies and copy.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/CAction.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/COperandMap.h"
#include "USPModel/CPattern.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/CSegment.h"
#include "USPModel/CWidthOfOperation.h"
#include "PARI/CRwParamSet.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/OperationKinds.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::CElementRef;
using USP::COperandRef;
using USP::CSegment;

// An operand that stands for a parameter, as a reference property does.
class CParameterOperand : public USP::IOperand {
public:
    // The parameter may be empty; setRefProperty is tested with such an operand and has to refuse
    // it.
    explicit CParameterOperand(PARI::CParameterRef parameter) : m_parameter(std::move(parameter)) {}
    const char* getClassName() const override { return "ParameterOperand"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    bool checkOperandKind(std::int32_t /*kind*/) const override { return false; }
    std::int32_t getArity() const override { return 0; }
    // Reporting the property kind lets this operand pass where a constant is turned away, without
    // needing an element to point at.
    std::int32_t getOperationKind() const override { return USP::kOpProperty; }
    // Fails on purpose: there is no number here, so a caller has to go through getParameter to
    // reach the value.
    bool getValue(double& value) override
    {
        value = 0.0;
        return false;
    }
    bool isValid() override { return true; }
    // The copy shares the parameter instead of cloning it, so a copied segment still refers to the
    // same referenced object.
    COperandRef makeCopy() override { return COperandRef(new CParameterOperand(m_parameter)); }
    PARI::CParameterRef getParameter() override { return m_parameter; }

private:
    PARI::CParameterRef m_parameter;
};

// The factory is built from references to the error manager and the operand factory, so both are
// declared before it. The held segment comes last and is therefore released first, while the
// factory still exists.
class SegmentElementTest : public ::testing::Test {
protected:
    // Builds actions with the X steps given and the Y values 1, 2, 3 and so on. The reference
    // returned lives as long as the fixture holds the segment: the next call replaces the held
    // one, so a segment from an earlier call must not be used after it unless something else keeps
    // it.
    CSegment& makeSegment(const std::vector<float>& stepsX)
    {
        held = CElementRef(factory.createSegment());
        auto& segment = static_cast<CSegment&>(*held);
        float y = 1.0F;
        for (const float x : stepsX) {
            // The local reference keeps the new action alive until the segment has taken it as a
            // child.
            const CElementRef action(new USP::CAction(factory, x, y, 0));
            y += 1.0F;
            segment.addChild(action);
        }
        return segment;
    }

    // Returns -1.0 when the operand is empty or leaves the value alone, a number that the expected
    // constants do not use. The check on the operand does not end the function, so the second test
    // is needed before the operand is used.
    static double constantOf(const COperandRef& operand)
    {
        double value = -1.0;
        EXPECT_TRUE(operand);
        if (operand) {
            operand->getValue(value);
        }
        return value;
    }

    CRecordingErrorManager errors;
    USP::COperandFactory operands;
    USP::CElementFactory factory{errors, operands};
    CElementRef held;
};

// Factors start at 1, so an untouched segment scales nothing. The property map is null rather than
// empty, and asking for a working action or reference that does not exist gives an empty answer
// instead of an error.
TEST_F(SegmentElementTest, fresh_hasItsDefaultTitleAndNeutralFactors_andNoReferences)
{
    CSegment& segment = makeSegment({});
    EXPECT_EQ(segment.getTitle(), "(segment)");
    EXPECT_EQ(segment.getChildCount(), 0);
    EXPECT_FLOAT_EQ(segment.getResizeX(), 1.0F);
    EXPECT_FLOAT_EQ(segment.getResizeY(), 1.0F);
    EXPECT_EQ(segment.getIntegerElongation(), 1);
    EXPECT_DOUBLE_EQ(segment.getScaleReferenceX(), 1.0);
    EXPECT_DOUBLE_EQ(segment.getScaleReferenceY(), 1.0);
    EXPECT_EQ(segment.getWorkingActionCount(), 0);
    EXPECT_EQ(segment.getWorkingAction(0), nullptr);
    EXPECT_EQ(segment.getRefPropertyCount(), 0);
    EXPECT_FALSE(segment.getRefProperty(Param::SEW_THREAD_TENSION));
    EXPECT_EQ(segment.getRefPropertyMap(), nullptr);
    EXPECT_FALSE(segment.getRefOffX());
    EXPECT_DOUBLE_EQ(segment.getFirstAbsoluteX(), 0.0);
    EXPECT_DOUBLE_EQ(segment.getLastAbsoluteX(), 0.0);
    EXPECT_DOUBLE_EQ(segment.getFirstAbsoluteY(), 0.0);
    EXPECT_DOUBLE_EQ(segment.getLastAbsoluteY(), 0.0);
}

// For Y the first position is taken from the second action, so a segment with a single action
// reports 0 as its first Y but 1 as its last.
TEST_F(SegmentElementTest, firstAndLastPositions_comeFromTheFirstSecondAndLastAction)
{
    CSegment& one = makeSegment({2.0F});
    EXPECT_DOUBLE_EQ(one.getFirstAbsoluteX(), 2.0);
    EXPECT_DOUBLE_EQ(one.getFirstAbsoluteY(), 0.0) << "the first Y is that of the second action";
    EXPECT_DOUBLE_EQ(one.getLastAbsoluteY(), 1.0);

    CSegment& three = makeSegment({2.0F, 3.0F, 4.0F});
    EXPECT_DOUBLE_EQ(three.getFirstAbsoluteX(), 2.0);
    // This is the last action's own 4, not the sum 2 + 3 + 4; the running sum appears once a
    // segment has been read, as the next test shows.
    EXPECT_DOUBLE_EQ(three.getLastAbsoluteX(), 4.0);
    // The Y values are 1, 2 and 3, so the second action gives 2.
    EXPECT_DOUBLE_EQ(three.getFirstAbsoluteY(), 2.0);
    EXPECT_DOUBLE_EQ(three.getLastAbsoluteY(), 3.0);
}

// Reading adds up the X steps: 1, 2, 3 become the absolute positions 1, 3, 6. A segment with one
// action is skipped, so its position stays 0 even though its step is 4.
TEST_F(SegmentElementTest, read_setsTheRunningAbsoluteX_andTitlesTheActionsAfterTheFirst)
{
    struct SCase {
        std::vector<float> steps;
        std::vector<float> absolute;
    };
    const std::vector<SCase> cases{
        {{1.0F, 2.0F, 3.0F}, {1.0F, 3.0F, 6.0F}},
        {{-1.5F, 0.5F}, {-1.5F, -1.0F}},
        {{4.0F}, {0.0F}},  // a single action is left as it is
    };
    for (const SCase& c : cases) {
        // The text is complete before the next makeSegment call releases this segment, so nothing
        // refers to it afterwards.
        const std::string xml = streamroundtrip::writeXmlFile(makeSegment(c.steps));
        const CElementRef read(factory.createSegment());
        ASSERT_EQ(streamroundtrip::readXmlFile(xml, *read), SERI::kStateGood) << xml;
        ASSERT_EQ(read->getChildCount(), static_cast<std::int32_t>(c.steps.size()));
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            auto& action = static_cast<USP::CAction&>(*read->getChild(static_cast<std::int32_t>(k)));
            EXPECT_FLOAT_EQ(action.getNpx(), c.absolute[k]) << xml << " action " << k;
            std::string title;
            action.getTitle(title);
            // The title is compared exactly, including its two trailing blanks, and the first
            // action keeps an empty one.
            EXPECT_EQ(title, k == 0 ? "" : "ActionIndex  ") << k;
        }
    }
}

// Goes round twice: written, read and written again must give the same text, and a later read into
// the same segment must not leave references of the earlier one behind.
TEST_F(SegmentElementTest, referenceOperands_areStoredReadAndWrittenAgainTheSame)
{
    CSegment& segment = makeSegment({1.0F});
    segment.setRefOffX(COperandRef(new USP::CConstantOperation(1.5)));
    segment.setRefExtY(COperandRef(new USP::CConstantOperation(7.0)));
    USP::COperandMap map;
    map.insert(Param::SEW_THREAD_TENSION,
               COperandRef(new USP::CPropertyOperation(USP::CElementPointer(), Param::SEW_THREAD_TENSION)));
    segment.setRefPropertyMap(&map);
    const std::string xml = streamroundtrip::writeXmlFile(segment);
    EXPECT_NE(xml.find("RefOffX"), std::string::npos) << xml;
    EXPECT_NE(xml.find("RefProperty"), std::string::npos) << xml;

    const CElementRef read(factory.createSegment());
    ASSERT_EQ(streamroundtrip::readXmlFile(xml, *read), SERI::kStateGood) << xml;
    auto& typed = static_cast<CSegment&>(*read);
    EXPECT_DOUBLE_EQ(constantOf(typed.getRefOffX()), 1.5);
    EXPECT_DOUBLE_EQ(constantOf(typed.getRefExtY()), 7.0);
    // A reference that was not set has to come back empty, not as a constant 0.
    EXPECT_FALSE(typed.getRefExtX());
    ASSERT_EQ(typed.getRefPropertyCount(), 1);
    EXPECT_TRUE(typed.getRefProperty(Param::SEW_THREAD_TENSION));
    EXPECT_EQ(streamroundtrip::writeXmlFile(typed), xml);

    // Reading again replaces the references; the operand still held elsewhere survives.
    const COperandRef kept = typed.getRefOffX();
    // Building the empty segment here releases the one that the local reference segment names, so
    // only typed may be used from here on. Its references must go although the new text mentions
    // none.
    ASSERT_EQ(streamroundtrip::readXmlFile(streamroundtrip::writeXmlFile(makeSegment({})), typed), SERI::kStateGood);
    EXPECT_FALSE(typed.getRefOffX());
    EXPECT_EQ(typed.getRefPropertyCount(), 0);
    EXPECT_DOUBLE_EQ(constantOf(kept), 1.5);
}

// A stored class name that the operand factory cannot create must leave the reference empty.
TEST_F(SegmentElementTest, referenceOfAnUnknownClass_isLeftEmpty)
{
    CSegment& segment = makeSegment({1.0F});
    segment.setRefExtX(COperandRef(new USP::CConstantOperation(2.0)));
    std::string xml = streamroundtrip::writeXmlFile(segment);
    const std::size_t at = xml.find("ConstantOperation");
    ASSERT_NE(at, std::string::npos) << xml;
    // 17 is the length of the word ConstantOperation, so exactly the class name is exchanged and
    // the markup around it stays well formed.
    xml.replace(at, 17, "NoSuchOperations");
    const CElementRef read(factory.createSegment());
    // The state returned is left unchecked on purpose; what counts here is that no operand of the
    // wrong class is kept.
    streamroundtrip::readXmlFile(xml, *read);
    EXPECT_FALSE(static_cast<CSegment&>(*read).getRefExtX());
}

// Three lookups with different reach: getRefProperty gives the operand, getPropertyOrReference
// prefers an own parameter and then follows the reference, and getPropertyClone considers own
// parameters alone.
TEST_F(SegmentElementTest, referenceProperties_answerTheOperandItsParameterAndTheKeys)
{
    CSegment& segment = makeSegment({1.0F});
    const PARI::CParameterRef referenced = makeFloatParameter(Param::SEW_THREAD_TENSION, 0.5F);
    USP::COperandMap map;
    map.insert(Param::SEW_THREAD_TENSION, COperandRef(new CParameterOperand(referenced)));
    segment.setRefPropertyMap(&map);
    // Removing the entry from the caller's map afterwards shows that the segment did not merely
    // keep a pointer to it.
    map.remove(Param::SEW_THREAD_TENSION);
    EXPECT_EQ(segment.getRefPropertyCount(), 1) << "the segment keeps its own map";
    EXPECT_TRUE(segment.getRefProperty(Param::SEW_THREAD_TENSION));
    EXPECT_FALSE(segment.getRefProperty(Param::SEW_ZOOM_X));

    // The pointers are equal, so the caller gets the referenced parameter itself; a write through
    // it would reach the owner of that parameter.
    EXPECT_EQ(segment.getPropertyOrReference(Param::SEW_THREAD_TENSION).get(), referenced.get());
    EXPECT_FALSE(segment.getPropertyOrReference(Param::SEW_ZOOM_X));
    // No own parameter exists yet, and a reference is not enough for a clone.
    EXPECT_FALSE(segment.getPropertyClone(Param::SEW_THREAD_TENSION));

    const PARI::CParameterRef own = makeFloatParameter(Param::SEW_THREAD_TENSION, 0.25F);
    segment.addOwnParameter(own);
    EXPECT_FLOAT_EQ(segment.getPropertyOrReference(Param::SEW_THREAD_TENSION)->getValue()->getFloat(), 0.25F)
        << "the own property comes first";
    const PARI::CParameterRef clone = segment.getPropertyClone(Param::SEW_THREAD_TENSION);
    ASSERT_TRUE(clone);
    // Compared with the parameter the segment finds, not with the local one, so the check holds
    // whether or not addOwnParameter keeps the object it was given.
    EXPECT_NE(clone.get(), segment.findOwnParameter(Param::SEW_THREAD_TENSION).get());
    EXPECT_FLOAT_EQ(clone->getValue()->getFloat(), 0.25F);
}

// The map exists exactly as long as it has entries: refused operands do not create it, the first
// accepted one does, and removing the last one drops it. Callers must therefore allow for a null
// map at any time.
TEST_F(SegmentElementTest, setRefProperty_takesOnlyPropertyOperandsWithAParameter_andTheMapGoesWithItsLastEntry)
{
    CSegment& segment = makeSegment({});
    EXPECT_FALSE(segment.setRefProperty(Param::SEW_THREAD_TENSION, COperandRef()));
    EXPECT_FALSE(segment.setRefProperty(Param::SEW_THREAD_TENSION, COperandRef(new USP::CConstantOperation(1.0))));
    // The kind is right here, but there is no parameter behind the operand.
    EXPECT_FALSE(segment.setRefProperty(Param::SEW_THREAD_TENSION, COperandRef(new CParameterOperand({}))));
    EXPECT_EQ(segment.getRefPropertyMap(), nullptr);

    const PARI::CParameterRef parameter = makeFloatParameter(Param::SEW_THREAD_TENSION, 0.5F);
    ASSERT_TRUE(segment.setRefProperty(Param::SEW_THREAD_TENSION, COperandRef(new CParameterOperand(parameter))));
    ASSERT_TRUE(segment.setRefProperty(Param::SEW_ZOOM_X, COperandRef(new CParameterOperand(parameter))));
    EXPECT_EQ(segment.getRefPropertyCount(), 2);
    // The map was made by the segment itself, and it has to carry the operand factory that the
    // element factory was constructed with.
    EXPECT_EQ(segment.getRefPropertyMap()->getOperandFactory(), &operands);

    USP::COperandMap empty;
    // Passing an empty map is no way of clearing the references; the two entries stay, and they
    // have to be removed one by one.
    segment.setRefPropertyMap(&empty);
    EXPECT_EQ(segment.getRefPropertyCount(), 2) << "an empty map changes nothing";

    EXPECT_TRUE(segment.removeRefProperty(Param::SEW_ZOOM_X));
    // The second removal of the same key answers false, while the other entry is still in place.
    EXPECT_FALSE(segment.removeRefProperty(Param::SEW_ZOOM_X));
    EXPECT_TRUE(segment.removeRefProperty(Param::SEW_THREAD_TENSION));
    EXPECT_EQ(segment.getRefPropertyMap(), nullptr);
    EXPECT_EQ(segment.getRefPropertyCount(), 0);
}

// Once working copies exist they are what gets stored, and changes to the children stay out of the
// stored text until the copies are built again.
TEST_F(SegmentElementTest, workingCopies_areWhatIsWritten_onceTheyAreBuilt)
{
    CSegment& segment = makeSegment({1.0F, 2.0F});
    const std::string withActions = streamroundtrip::writeXmlFile(segment);
    EXPECT_NE(withActions.find("\"Action\""), std::string::npos)
        << "without working copies the actions themselves are stored";

    segment.makeActionCopies();
    ASSERT_EQ(segment.getWorkingActionCount(), 2);
    // The copies are objects of their own, while their steps equal those of the children.
    EXPECT_NE(segment.getWorkingAction(0), segment.getChild(0));
    EXPECT_FLOAT_EQ(segment.getWorkingAction(1)->getX(), 2.0F);
    EXPECT_EQ(segment.getWorkingAction(2), nullptr);

    // Changing an action afterwards does not reach the stored copies.
    segment.removeChild(segment.getChild(1));
    // The segment now has one child but still two copies, so the two actions read back below can
    // only come from the copies.
    const std::string xml = streamroundtrip::writeXmlFile(segment);
    const CElementRef read(factory.createSegment());
    ASSERT_EQ(streamroundtrip::readXmlFile(xml, *read), SERI::kStateGood) << xml;
    ASSERT_EQ(read->getChildCount(), 2);
    EXPECT_FLOAT_EQ(read->getChild(1)->getX(), 2.0F);
}

// Starting from the steps 1, 1, 1, an offset of 2 makes the first step 3. When closing is asked
// for, the last step becomes -(3 + 1) = -4 so that the run sums to 0, and the answer is the 5 by
// which the last step was lowered. Without closing the answer is 0.
TEST_F(SegmentElementTest, applyOffsetX_shiftsTheFirstStep_closesTheRunOnRequest_andRebuildsTheCopies)
{
    struct SCase {
        bool close;
        std::vector<float> steps;
        double answer;
    };
    const std::vector<SCase> cases{
        {true, {3.0F, 1.0F, -4.0F}, 5.0},
        {false, {3.0F, 1.0F, 1.0F}, 0.0},
    };
    for (const SCase& c : cases) {
        CSegment& segment = makeSegment({1.0F, 1.0F, 1.0F});
        EXPECT_DOUBLE_EQ(segment.applyOffsetX(2.0, c.close), c.answer) << c.close;
        // No call of makeActionCopies precedes this, so applyOffsetX must have built the copies
        // itself, after changing the steps.
        ASSERT_EQ(segment.getWorkingActionCount(), 3);
        for (std::int32_t k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(segment.getChild(k)->getX(), c.steps[static_cast<std::size_t>(k)]) << c.close << k;
            EXPECT_FLOAT_EQ(segment.getWorkingAction(k)->getX(), c.steps[static_cast<std::size_t>(k)]);
            EXPECT_NE(segment.getWorkingAction(k), segment.getChild(k));
        }
    }
}

// The reference map and the working copies are duplicated, so neither segment changes the other's.
TEST_F(SegmentElementTest, deepCopy_takesReferencesMapWorkingCopiesAndResize_butNotTheElongation)
{
    CSegment& segment = makeSegment({1.0F, 2.0F});
    segment.setRefOffX(COperandRef(new USP::CConstantOperation(3.0)));
    USP::COperandMap map;
    map.insert(Param::SEW_THREAD_TENSION,
               COperandRef(new CParameterOperand(makeFloatParameter(Param::SEW_THREAD_TENSION, 0.5F))));
    segment.setRefPropertyMap(&map);
    segment.makeActionCopies();
    segment.setResizeX(2.0F);
    segment.setResizeY(0.5F);
    // Set to 3 so that the copy's value can be told from the original's; the copy is expected to
    // hold the default 1.
    segment.setIntegerElongation(3);

    const CElementRef copy = segment.makeDeepCopy();
    ASSERT_TRUE(copy);
    auto& typed = static_cast<CSegment&>(*copy);
    EXPECT_DOUBLE_EQ(constantOf(typed.getRefOffX()), 3.0);
    EXPECT_EQ(typed.getRefPropertyCount(), 1);
    EXPECT_NE(typed.getRefPropertyMap(), segment.getRefPropertyMap());
    ASSERT_EQ(typed.getWorkingActionCount(), 2);
    EXPECT_NE(typed.getWorkingAction(0), segment.getWorkingAction(0));
    EXPECT_EQ(typed.getChildCount(), 2);
    EXPECT_FLOAT_EQ(typed.getResizeX(), 2.0F);
    EXPECT_FLOAT_EQ(typed.getResizeY(), 0.5F);
    EXPECT_EQ(typed.getIntegerElongation(), 1);
}

// Covers the three stored forms with one segment that carries a title, a reference, a map, an own
// parameter and four actions. Each form is compared with its own output, byte for byte, after a
// read and a second write.
TEST_F(SegmentElementTest, referencesMapAndActions_roundTripByteForByte_inEveryDialect)
{
    CSegment& segment = makeSegment({1.0F, -2.0F, 0.5F, 3.0F});
    segment.setTitle("border");
    // The element pointer is empty, so what has to survive is the operand's class, which is
    // checked by name after reading.
    segment.setRefOffX(COperandRef(new USP::CWidthOfOperation(USP::CElementPointer())));
    USP::COperandMap map;
    // Inserted out of order: the map is stored by ascending key.
    for (const std::int32_t id : {Param::SEW_SCALE_X, Param::SEW_SEGMENT_SCALE_X}) {
        map.insert(static_cast<std::uint32_t>(id),
                   COperandRef(new USP::CPropertyOperation(USP::CElementPointer(), id)));
    }
    segment.setRefPropertyMap(&map);
    segment.addOwnParameter(makeFloatParameter(Param::SEW_SEGMENT_SCALE_Y, 1.5F));

    using Writer = std::string (*)(SERI::IComplexType&);
    using Reader = std::int32_t (*)(const std::string&, SERI::IComplexType&);
    // The functions of the three forms share their signatures, which lets one loop run the same
    // checks over all of them.
    const struct {
        const char* dialect;
        Writer write;
        Reader read;
    } dialects[] = {{"xml", streamroundtrip::writeXml, streamroundtrip::readXml},
                    {"file", streamroundtrip::writeXmlFile, streamroundtrip::readXmlFile},
                    {"binary", streamroundtrip::writeBinary, streamroundtrip::readBinary}};
    for (const auto& dialect : dialects) {
        SCOPED_TRACE(dialect.dialect);
        const std::string stored = dialect.write(segment);
        // A fresh segment for each form, so nothing read in one round can hide a loss in the next.
        const CElementRef read(factory.createSegment());
        ASSERT_EQ(dialect.read(stored, *read), SERI::kStateGood);
        auto& typed = static_cast<CSegment&>(*read);
        ASSERT_TRUE(typed.getRefOffX());
        EXPECT_STREQ(typed.getRefOffX()->getClassName(), "WidthOfOperation");
        ASSERT_EQ(typed.getRefPropertyCount(), 2);
        EXPECT_TRUE(typed.getRefProperty(Param::SEW_SEGMENT_SCALE_X));
        EXPECT_TRUE(typed.getRefProperty(Param::SEW_SCALE_X));
        ASSERT_EQ(typed.getChildCount(), 4);
        EXPECT_FLOAT_EQ(typed.getChild(3)->getX(), 3.0F);
        EXPECT_EQ(dialect.write(typed), stored);
    }
    // The segment scale has the smaller key although it was inserted second. If its key were not
    // in the text at all, find would give npos, the largest position, and the check would fail
    // too.
    if (const std::string xml = streamroundtrip::writeXml(segment);
        xml.find(std::to_string(Param::SEW_SEGMENT_SCALE_X)) > xml.find(std::to_string(Param::SEW_SCALE_X))) {
        ADD_FAILURE() << "keys not ascending: " << xml;
    }
}

// Children and own parameters are duplicated with equal values, so a copy can be edited without
// touching its source.
TEST_F(SegmentElementTest, deepCopy_hasTheSameActions_andAPropertySetOfItsOwn)
{
    CSegment& segment = makeSegment({1.0F, 2.0F, -1.5F});
    segment.addOwnParameter(makeFloatParameter(Param::SEW_SEGMENT_SCALE_Y, 1.5F));
    const CElementRef copy = segment.makeDeepCopy();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->getChildCount(), 3);
    for (std::int32_t k = 0; k < 3; ++k) {
        EXPECT_NE(copy->getChild(k), segment.getChild(k));
        EXPECT_FLOAT_EQ(copy->getChild(k)->getX(), segment.getChild(k)->getX());
        EXPECT_FLOAT_EQ(copy->getChild(k)->getY(), segment.getChild(k)->getY());
    }
    ASSERT_NE(copy->getOwnParameters(), nullptr);
    EXPECT_NE(copy->getOwnParameters(), segment.getOwnParameters());
    // Writing 4.0 to the copy is the actual proof of separation; different set pointers alone
    // could still share the parameters.
    copy->findOwnParameter(Param::SEW_SEGMENT_SCALE_Y)->setFloat(4.0F);
    EXPECT_FLOAT_EQ(segment.findOwnParameter(Param::SEW_SEGMENT_SCALE_Y)->getValue()->getFloat(), 1.5F);
}

// Takes valid stored text, swaps in one wrong part at a time and expects the read to fail by its
// state, without leaving the wrong part in the tree and without reaching the assertion function.
TEST_F(SegmentElementTest, storedFormatErrors_areRefusedWithAnErrorLine_keepNothing_andAssertNothing)
{
    CInstalledTraceRecorder trace;
    // Segments are stored inside their pattern.
    auto patternXml = [this](CSegment& segment) {
        const CElementRef pattern(factory.createPattern());
        // Makes a second reference to a segment that the fixture already holds. When the pattern
        // goes at the end of the call, the segment survives through the fixture's reference.
        pattern->addChild(CElementRef(&segment));
        return streamroundtrip::writeXml(*pattern);
    };
    // A reference property that is a constant instead of a property operation.
    CSegment& constant = makeSegment({1.0F});
    constant.setRefOffX(COperandRef(new USP::CConstantOperation(2.0)));
    // This text is needed only for its operand: the regular expression below cuts out the body of
    // a correctly stored constant, to be planted where a property operation belongs.
    const std::string constantXml = patternXml(constant);
    std::smatch operand;
    ASSERT_TRUE(
        std::regex_search(constantXml, operand, std::regex("<RefOffX TYPE=\"ConstantOperation\">([^]*?)</RefOffX>")))
        << constantXml;
    CSegment& mapped = makeSegment({1.0F, 2.0F});
    USP::COperandMap map;
    map.insert(Param::SEW_SEGMENT_SCALE_X,
               COperandRef(new USP::CPropertyOperation(USP::CElementPointer(), Param::SEW_SEGMENT_SCALE_X)));
    mapped.setRefPropertyMap(&map);
    const std::string mappedXml = patternXml(mapped);
    // Both the class name and the body are exchanged, so the value is a readable constant and is
    // refused for its kind, not for damaged markup.
    const std::string constantInMap =
        std::regex_replace(mappedXml, std::regex("<Value TYPE=\"PropertyOperation\">[^]*?</Value>"),
                           "<Value TYPE=\"ConstantOperation\">" + operand[1].str() + "</Value>");
    // Guards the setup: had the expression matched nothing, the text would still be valid and the
    // case would test nothing.
    ASSERT_NE(constantInMap, mappedXml);

    // A segment in place of the only action.
    const std::string innerXml = patternXml(makeSegment({3.0F}));
    std::smatch inner;
    // The match is greedy so that it runs to the last closing tag and takes in the inner segment's
    // own action as well. The replacement below uses the lazy form because it must stop at the end
    // of one action.
    ASSERT_TRUE(std::regex_search(innerXml, inner, std::regex("<Element TYPE=\"Segment\">[^]*</Element>"))) << innerXml;
    const std::string outer = patternXml(makeSegment({1.0F}));
    const std::string nested = std::regex_replace(outer, std::regex("<Element TYPE=\"Action\">[^]*?</Element>"),
                                                  inner[0].str(), std::regex_constants::format_first_only);
    ASSERT_NE(nested, outer);

    // A null error line means that no particular message is expected. The texts are held by
    // reference, which works because the strings live to the end of the test.
    const struct {
        const char* name;
        const std::string& xml;
        const char* errorLine;
    } cases[] = {{"constant reference property", constantInMap, nullptr},
                 {"segment in a segment", nested, "the children read are not actions"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the lines of the previous case, since the error count below must be 1 for this
        // case alone.
        trace.clearLines();
        const CElementRef read(factory.createPattern());
        EXPECT_NE(streamroundtrip::readXml(c.xml, *read), SERI::kStateGood) << c.xml;
        for (std::int32_t i = 0; i < read->getChildCount(); ++i) {
            EXPECT_EQ(read->getChild(i)->getRefPropertyCount(), 0);
            // Refusing a nested segment leaves no children, whereas the refused reference property
            // leaves the two actions of that segment in place.
            EXPECT_EQ(read->getChild(i)->getChildCount(), c.errorLine != nullptr ? 0 : 2);
        }
        if (c.errorLine != nullptr) {
            EXPECT_EQ(trace.countErrors(c.errorLine), 1U);
        }
        // Bad input is an expected condition and must be reported through the state; an assertion
        // would treat it as a programming mistake.
        for (const auto& [file, line] : trace.takeAssertions()) {
            ADD_FAILURE() << "assertion " << file << ":" << line;
        }
    }
}

}  // namespace
}  // namespace stitchmodeltest
