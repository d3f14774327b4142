// The operand kinds: evaluation, validity, copies, re-addressing of references, the factory and the serialised forms.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CHeightOfOperation.h"
#include "USPModel/CLinkingOperation.h"
#include "USPModel/CMachineControlLink.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/CReferencingOperation.h"
#include "USPModel/CWidthOfOperation.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/ElementParamIds.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace stitchmodeltest {
namespace {

using USP::CElementPointer;
using USP::CElementRef;
using USP::COperandRef;

// Each call makes a new constant held by the returned reference alone, so tables and copies in
// these tests don't share operands by accident.
COperandRef constant(double value)
{
    return COperandRef(new USP::CConstantOperation(value));
}

// Yields nothing and writes nothing.
COperandRef noValue()
{
    // 1.0 / 0.0 is refused by the division, as the first row of evaluationTable checks. getValue
    // then returns false and leaves the caller's variable as it was, which is what makes this
    // usable as a failing operand inside other operations.
    return COperandRef(new USP::CDivisionOperation(constant(1.0), constant(0.0)));
}

// The members' order matters. The recorder is built before the factory and destroyed after it, so
// it is already there when a test body creates its first operand and still there when the factory
// goes.
class OperandKindsTest : public ::testing::Test {
protected:
    CInstalledTraceRecorder trace;
    CTestElementFactory factory;
};

// Runs each row in the same way: build the operand, evaluate it once, then compare both the return
// value and the variable passed in. The two are checked separately because a refused evaluation
// must also leave the variable alone.
TEST_F(OperandKindsTest, evaluationTable)
{
    // The rows fix some limits that are easy to shift by accident. The divisor is judged by its
    // size without the sign: 1e-14 and -9e-14 are refused, while 2e-13 divides and gives 5e12. The
    // condition of a conditional must be greater than zero, however little: 1e-300 picks the
    // second operand (2.0), but 0 and -1 pick the third (3.0). Equality tolerates a difference of
    // 5e-14 but not of 2e-13.
    struct SCase {
        const char* name;
        // The row stores a function instead of an operand, so construction happens inside the
        // loop, under the row's trace name, and the operand is released at the end of its pass.
        std::function<COperandRef()> make;
        bool hasValue;
        // Not used when hasValue is false. The loop then expects its own start value instead.
        double value;
    } cases[] = {
        {"divisor 0", [] { return COperandRef(new USP::CDivisionOperation(constant(1.0), constant(0.0))); }, false, 0},
        {"divisor 1e-14", [] { return COperandRef(new USP::CDivisionOperation(constant(1.0), constant(1e-14))); },
         false, 0},
        {"divisor -9e-14", [] { return COperandRef(new USP::CDivisionOperation(constant(1.0), constant(-9e-14))); },
         false, 0},
        {"divisor 2e-13", [] { return COperandRef(new USP::CDivisionOperation(constant(1.0), constant(2e-13))); }, true,
         5e12},
        {"equal within 1e-13",
         [] { return COperandRef(new USP::CEqualOperation(constant(1.0), constant(1.0 + 5e-14))); }, true, 1.0},
        {"equal beyond 1e-13",
         [] { return COperandRef(new USP::CEqualOperation(constant(1.0), constant(1.0 + 2e-13))); }, true, 0.0},
        {"conditional on 0",
         [] { return COperandRef(new USP::CConditionalOperation(constant(0.0), constant(2.0), constant(3.0))); }, true,
         3.0},
        {"conditional on -1",
         [] { return COperandRef(new USP::CConditionalOperation(constant(-1.0), constant(2.0), constant(3.0))); }, true,
         3.0},
        {"conditional on 1e-300",
         [] { return COperandRef(new USP::CConditionalOperation(constant(1e-300), constant(2.0), constant(3.0))); },
         true, 2.0},
        {"sum with a failing second", [] { return COperandRef(new USP::CSumOperation(constant(4.0), noValue())); },
         true, 4.0},
        {"difference", [] { return COperandRef(new USP::CDifferenceOperation(constant(4.0), constant(6.0))); }, true,
         -2.0},
        {"product", [] { return COperandRef(new USP::CProductOperation(constant(4.0), constant(6.0))); }, true, 24.0},
        {"bigger", [] { return COperandRef(new USP::CBiggerOperation(constant(4.0), constant(4.0))); }, true, 0.0},
        {"bigger or equal", [] { return COperandRef(new USP::CBiggerOrEqualOperation(constant(4.0), constant(4.0))); },
         true, 1.0},
        {"smaller", [] { return COperandRef(new USP::CSmallerOperation(constant(3.0), constant(4.0))); }, true, 1.0},
        {"smaller or equal",
         [] { return COperandRef(new USP::CSmallerOrEqualOperation(constant(5.0), constant(4.0))); }, true, 0.0},
        {"sum with one operand",
         [] {
             // A missing operand differs from one that fails. With just one operand added the sum
             // has no value, whereas the row with a failing second operand still yields 4.0, since
             // the failed part counts as 0.
             COperandRef sum(new USP::CSumOperation());
             sum->addOperand(constant(1.0));
             return sum;
         },
         false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        COperandRef operand = c.make();
        // 77.0 is the result of no row, so finding it afterwards proves that a refused evaluation
        // wrote nothing.
        double value = 77.0;
        EXPECT_EQ(operand->getValue(value), c.hasValue);
        EXPECT_DOUBLE_EQ(value, c.hasValue ? c.value : 77.0);
    }
}

TEST_F(OperandKindsTest, negativeOfZero_isNegativeZero)
{
    // The sign bit is tested because -0.0 == 0.0 holds in C++, so a plain comparison could not
    // tell them apart. Evaluating as 0.0 - x would give +0.0 and fail here.
    COperandRef negative(new USP::CNegativeOperation(constant(0.0)));
    double value = 1.0;
    ASSERT_TRUE(negative->getValue(value));
    EXPECT_TRUE(std::signbit(value));
}

TEST_F(OperandKindsTest, sum_keepsTwoOperands_andIsValidOnlyWithBoth)
{
    // A constructor call with one empty operand takes neither of them: the count stays 0 although
    // the first constant was given. The list is then filled by addOperand.
    COperandRef sum(new USP::CSumOperation(constant(1.0), nullptr));
    EXPECT_EQ(sum->getOperandCount(), 0);
    sum->addOperand(constant(1.0));
    EXPECT_FALSE(sum->isValid());
    // The first of these two calls fills the second place, and the other finds the sum full and is
    // dropped without an error to the caller. The count therefore ends at 2, not 3.
    sum->addOperand(constant(2.0));
    sum->addOperand(constant(3.0));
    EXPECT_EQ(sum->getOperandCount(), 2);
    EXPECT_TRUE(sum->isValid());
    // A sum accepts a property as an operand but refuses linking and referencing operations, and
    // also the number 26.
    EXPECT_TRUE(sum->checkOperandKind(USP::kOpProperty));
    EXPECT_FALSE(sum->checkOperandKind(USP::kOpLinking));
    EXPECT_FALSE(sum->checkOperandKind(USP::kOpReferencing));
    EXPECT_FALSE(sum->checkOperandKind(26));
}

TEST_F(OperandKindsTest, linkingCopy_followsTheLinkedOperand)
{
    // The raw pointer stays usable because the linking operation holds a reference to the
    // constant. It is kept so that the constant can be changed behind the backs of the link and
    // its copy.
    auto* shared = new USP::CConstantOperation(1.0);
    COperandRef linking(new USP::CLinkingOperation(COperandRef(shared)));
    COperandRef copy = linking->makeCopy();
    // Changed after the copy was made. The copy must give 8.5 and not 1.0, which shows that
    // copying a link shares the linked operand instead of cloning it.
    shared->setConstant(8.5);
    double value = 0.0;
    EXPECT_TRUE(copy->getValue(value));
    EXPECT_DOUBLE_EQ(value, 8.5);
    EXPECT_EQ(copy->getOperand(0).get(), shared);
}

TEST_F(OperandKindsTest, copyOfAnIncompleteOperation_hasTheSameGaps)
{
    COperandRef conditional(new USP::CConditionalOperation());
    // Filling place 1 leaves place 0 empty. The copy must keep that gap: if it closed up the list,
    // the 2.0 would move to place 0 and be taken as the condition.
    conditional->setOperand(1, constant(2.0));
    COperandRef copy = conditional->makeCopy();
    EXPECT_FALSE(copy->getOperand(0));
    ASSERT_TRUE(copy->getOperand(1));
    // Unlike a linking operation, a conditional clones its operands, so the copy's operand is a
    // different object.
    EXPECT_NE(copy->getOperand(1).get(), conditional->getOperand(1).get());
    EXPECT_EQ(copy->getOperationKind(), USP::kOpConditional);
}

TEST_F(OperandKindsTest, descriptions)
{
    // These compare the whole text character by character, so a change to the wording of a
    // description has to be made here too. The control link has no text of its own and answers
    // with the default one.
    EXPECT_EQ(COperandRef(new USP::CReferencingOperation())->getDescription(),
              "does not return any value. this is neede to have parameter-links between elements");
    EXPECT_EQ(COperandRef(new USP::CMachineControlLink())->getDescription(),
              "returns the current value of a machine default parameter");
    EXPECT_EQ(COperandRef(new USP::CControlLink())->getDescription(), "...default operand description...");
    EXPECT_EQ(constant(1.0)->getDescription(), "returns a constant value");
}

// Adds an element tree for operands that address elements by number. The root is a member of the
// derived class, so it is destroyed before the inherited factory that its elements were built
// with.
class OperandTreeTest : public OperandKindsTest {
protected:
    // `segments[p]` segments in pattern p, each with two actions.
    void build(const std::vector<int>& segments)
    {
        // Assigning the root drops the test's hold on an earlier tree. For example, build({1, 3})
        // gives pattern 0 one segment and pattern 1 three segments, numbered 0 to 2.
        root = CElementRef(new CTestElement(factory, USP::kLevelCombination, "C"));
        for (const int count : segments) {
            CTestElement& pattern = static_cast<CTestElement&>(*root).addNew();
            for (int s = 0; s < count; ++s) {
                pattern.addNew().addNew();
            }
        }
    }

    CElementPointer at(std::int32_t p, std::int32_t s, std::int32_t a)
    {
        // The pointer is tied to the current root, so build has to run first. Numbers start at 0,
        // and -1 leaves a level open: at(0, 1, -1) means segment 1 of pattern 0, with no action.
        CElementPointer pointer(root.get(), false);
        pointer.setNumbers(p, s, a);
        return pointer;
    }

    CElementRef root;
};

TEST_F(OperandTreeTest, heightOfAPointerThatNoLongerResolves_givesNoValue)
{
    // A segment with a fixed height of 2.5, so the value read through the operation can't come
    // from anywhere else in the tree.
    struct CSizedElement : CTestElement {
        using CTestElement::CTestElement;
        bool getHeight(double& height) override
        {
            height = 2.5;
            return true;
        }
    };
    build({1});
    CTestElement& pattern = static_cast<CTestElement&>(*root->getChild(0));
    // build({1}) has already made segment 0, so this one becomes segment 1, the one addressed
    // below.
    ASSERT_TRUE(pattern.addChild(CElementRef(new CSizedElement(factory, USP::kLevelSegment))));
    COperandRef height(new USP::CHeightOfOperation(at(0, 1, -1)));
    double value = 0.0;
    EXPECT_TRUE(height->getValue(value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_TRUE(height->isValid());

    // The pattern exists but has no segment 5. The operation can still be constructed. The failure
    // shows up on evaluation, which returns false and leaves the 9.0 in place, and in isValid.
    COperandRef gone(new USP::CHeightOfOperation(at(0, 5, -1)));
    value = 9.0;
    EXPECT_FALSE(gone->getValue(value));
    EXPECT_EQ(value, 9.0);
    EXPECT_FALSE(gone->isValid());
}

TEST_F(OperandTreeTest, patternsMoved_readdressesIntoTheOwnPattern)
{
    // Patterns 3 and 4 both have a segment 1 with an action 0, so the reference can resolve before
    // and after the change of pattern. Patterns 0 to 2 have one segment each and could not serve
    // as a target.
    build({1, 1, 1, 2, 2});
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved);
        // The raw pointer gives access to the methods of the concrete class while the reference on
        // the next line owns the object. Several tests below use the same pair.
        auto* reference = new USP::CReferencingOperation(at(3, 1, 0));
        COperandRef held(reference);
        // With moved set, the pattern number goes from 3 to 4, the pattern of the first pointer,
        // and segment 1 and action 0 are kept. With moved false the reference stays at pattern 3.
        reference->resolveReferenceInformation(at(4, 1, -1), at(2, -1, -1), moved, false);
        EXPECT_EQ(reference->getElementPointer().getPatternNumber(), moved ? 4 : 3);
        EXPECT_EQ(reference->getElementPointer().getSegmentNumber(), 1);
        EXPECT_EQ(reference->getElementPointer().getActionNumber(), 0);
        // Checks the element as well as the numbers, so a reference that kept an element found
        // earlier, after its numbers changed, would be caught.
        EXPECT_EQ(reference->getResolvedElement(), root->getChild(moved ? 4 : 3)->getChild(1)->getChild(0));
    }
}

TEST_F(OperandTreeTest, segmentsMirrored_turnsTheSegmentNumber)
{
    build({5});
    auto* reference = new USP::CReferencingOperation(at(0, 1, -1));
    COperandRef held(reference);
    // Mirroring reverses the numbering within the pattern: with five segments, number 1 becomes 5
    // - 1 - 1 = 3.
    reference->resolveReferenceInformation(at(0, 0, -1), at(0, 2, -1), false, true);
    EXPECT_EQ(reference->getElementPointer().getSegmentNumber(), 3);
    // Had this call mirrored as well, 3 would have turned back into 1.
    reference->resolveReferenceInformation(at(0, 0, -1), at(0, 2, 1), false, true);  // an action position: nothing
    EXPECT_EQ(reference->getElementPointer().getSegmentNumber(), 3);
}

TEST_F(OperandTreeTest, reverseResolution_recomputesTheNumbers)
{
    build({1, 3});
    USP::AElement* target = root->getChild(1)->getChild(2);
    auto* reference = new USP::CReferencingOperation(at(1, 2, -1));
    COperandRef held(reference);
    // The reference is resolved here, before the tree changes. The reverse step goes from that
    // element back to its numbers.
    ASSERT_EQ(reference->getResolvedElement(), target);
    // The new segment is appended behind the target, so the target keeps number 2 and the
    // recomputed number must still be 2.
    static_cast<CTestElement&>(*root->getChild(1)).addChild(CElementRef(new CTestElement(factory, USP::kLevelSegment)));
    EXPECT_TRUE(reference->resolveReverseReferenceInformation());
    EXPECT_EQ(reference->getElementPointer().getSegmentNumber(), 2);

    // A reference without an address has no element to work back from, so the call reports false.
    COperandRef unresolved(new USP::CReferencingOperation());
    EXPECT_FALSE(unresolved->resolveReverseReferenceInformation());
}

TEST_F(OperandTreeTest, translateReference)
{
    build({2, 2});
    auto* reference = new USP::CReferencingOperation(at(1, 0, -1));
    COperandRef held(reference);
    CElementPointer out;
    // The reference lies at the first position, so it is translated to the second one: segment 0
    // becomes segment 1, and the result goes to the output pointer, not into the reference.
    EXPECT_TRUE(reference->translateReference(at(1, 0, -1), at(1, 1, -1), out));
    EXPECT_EQ(out.getSegmentNumber(), 1);
    // Refused because the first position is in pattern 0 while the reference points into pattern
    // 1.
    EXPECT_FALSE(reference->translateReference(at(0, 0, -1), at(0, 1, -1), out));
    // Refused because these positions name an action and the reference stops at the segment.
    EXPECT_FALSE(reference->translateReference(at(1, 0, 0), at(1, 1, 0), out));
    // Positions that name just a pattern are accepted too, although the reference itself goes down
    // to a segment.
    EXPECT_TRUE(reference->translateReference(at(1, -1, -1), at(0, -1, -1), out));
}

TEST_F(OperandTreeTest, propertyOperation_readsTheReferencedProperty_andItsCopyTakesTheId)
{
    build({1});
    // 0.25 has an exact binary form, so widening the stored float to double loses nothing and the
    // comparison below can be strict.
    root->getChild(0)->addOwnParameter(makeFloatParameter(USP::Param::SEW_BALANCE_Y, 0.25F));
    auto* property = new USP::CPropertyOperation(at(0, -1, -1), USP::Param::SEW_BALANCE_Y);
    COperandRef held(property);
    double value = 0.0;
    EXPECT_TRUE(property->getValue(value));
    EXPECT_DOUBLE_EQ(value, 0.25);
    // The parameter found during evaluation is kept by the operation.
    EXPECT_TRUE(property->getCachedParameter());

    COperandRef copy = property->makeCopy();
    EXPECT_EQ(static_cast<USP::CPropertyOperation&>(*copy).getParameterId(), USP::Param::SEW_BALANCE_Y);
    EXPECT_TRUE(copy->isValid());

    // The pattern has no such property, so nothing is bound. A copy then carries the id -1 instead
    // of the id given here: the id in a copy depends on the property having been found. None of
    // this may raise an assertion.
    COperandRef unbound(new USP::CPropertyOperation(at(0, -1, -1), USP::Param::SEW_BALANCE_X));
    EXPECT_FALSE(unbound->isValid());
    COperandRef unboundCopy = unbound->makeCopy();
    EXPECT_EQ(static_cast<USP::CPropertyOperation&>(*unboundCopy).getParameterId(), -1);
    EXPECT_TRUE(trace.getAssertions().empty());
}

TEST_F(OperandTreeTest, setElement_bindsThePointerToTheElementsTree)
{
    build({2});
    // This pointer has numbers but no tree, so the reference can't resolve yet.
    CElementPointer detached;
    detached.setNumbers(0, 1, -1);
    auto* reference = new USP::CReferencingOperation(detached);
    COperandRef held(reference);
    EXPECT_EQ(reference->getResolvedElement(), nullptr);
    // The reference becomes an operand of the sum, so the call on the sum shows that an element
    // set on an operation is passed down to its operands.
    COperandRef sum(new USP::CSumOperation(held, constant(1.0)));
    // The element passed is segment 0, yet the reference resolves to segment 1. The element
    // supplies the tree to search, while the numbers already in the pointer decide the target.
    sum->setElement(CElementRef(root->getChild(0)->getChild(0)));
    EXPECT_EQ(reference->getResolvedElement(), root->getChild(0)->getChild(1));
    // An empty element undoes the binding: the combination number returns to -1 and the reference
    // resolves to nothing again.
    reference->setElement({});
    EXPECT_EQ(reference->getElementPointer().getCombinationNumber(), -1);
    EXPECT_EQ(reference->getResolvedElement(), nullptr);
}

TEST_F(OperandKindsTest, factory_createsByExactName)
{
    USP::CMachineDefaultFactory defaults;
    USP::COperandFactory operands(&defaults);
    // The factory also makes this type, which is not an operand, so it is owned by a unique_ptr.
    // The operands below go into counted references instead.
    std::unique_ptr<SERI::IComplexType> pointer(operands.create("ElementPointer"));
    auto* elementPointer = dynamic_cast<CElementPointer*>(pointer.get());
    ASSERT_NE(elementPointer, nullptr);
    EXPECT_EQ(elementPointer->getPatternNumber(), -1);
    EXPECT_EQ(elementPointer->getCombinationNumber(), -1);

    // dynamic_cast gives null when the factory returns nothing or something that is no operand, so
    // the assertion on the next line covers both cases.
    COperandRef machine(dynamic_cast<USP::IOperand*>(operands.create("MachineControlOperation")));
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->getOperationKind(), USP::kOpMachineControlLink);
    // The link must carry the very object passed to the operand factory, and also point back to
    // the factory that made it.
    EXPECT_EQ(static_cast<USP::CMachineControlLink&>(*machine).getMachineDefaultFactory(), &defaults);
    EXPECT_EQ(machine->getOperandFactory(), &operands);

    COperandRef control(dynamic_cast<USP::IOperand*>(operands.create("ControlOperation")));
    ASSERT_TRUE(control);
    EXPECT_FALSE(control->isValid());

    for (const char* name : {"SmallerOrEqualOperation", "SumOperation", "ConditionalOperation", "WidthOfOperation"}) {
        COperandRef made(dynamic_cast<USP::IOperand*>(operands.create(name)));
        ASSERT_TRUE(made) << name;
        EXPECT_STREQ(made->getClassName(), name);
        // Ties three things together: the name given to the factory, the operand's own class name
        // and the name in the kind table. They have to agree, because stored operands are found
        // again by name.
        EXPECT_STREQ(USP::findOperationKind(made->getOperationKind())->className, name);
    }
    // Three ways to fail: a kind that the factory does not make, a name with the wrong case, and
    // null. Each returns null and writes one error line, hence the count of 3, and none raises an
    // assertion.
    EXPECT_EQ(operands.create("LinkingOperation"), nullptr);
    EXPECT_EQ(operands.create("sumoperation"), nullptr);
    EXPECT_EQ(operands.create(nullptr), nullptr);
    EXPECT_EQ(trace.countErrors("COperandFactory"), 3U);
    EXPECT_TRUE(trace.getAssertions().empty());
}

// A sum of a product of two constants and a property operation.
COperandRef makeExpression(USP::COperandFactory& operands)
{
    // Operands made here come from the factory passed in, which has to outlive them.
    auto make = [&](const char* name) { return COperandRef(dynamic_cast<USP::IOperand*>(operands.create(name))); };
    COperandRef product = make("ProductOperation");
    COperandRef first = make("ConstantOperation");
    // 1.5 and -4.0 give a product of -6.0, the number the round trip test looks for after reading.
    static_cast<USP::CConstantOperation&>(*first).setConstant(1.5);
    COperandRef second = make("ConstantOperation");
    static_cast<USP::CConstantOperation&>(*second).setConstant(-4.0);
    product->addOperand(first);
    product->addOperand(second);
    // No tree is attached, so the property can't be evaluated. It is here for its numbers, of
    // which segment 2 is checked after reading.
    CElementPointer pointer;
    pointer.setNumbers(1, 2, -1);
    COperandRef property(new USP::CPropertyOperation(pointer, USP::Param::SEW_BALANCE_Y));
    // This operand was built with new instead of by the factory, so the factory has to be set by
    // hand.
    property->setOperandFactory(&operands);
    COperandRef sum = make("SumOperation");
    sum->addOperand(product);
    sum->addOperand(property);
    return sum;
}

TEST_F(OperandKindsTest, expression_roundTripsByteForByteInEveryEncoding)
{
    // Declared before the operands so that it is destroyed after them.
    USP::COperandFactory operands;
    COperandRef written = makeExpression(operands);
    struct SEncoding {
        const char* name;
        std::string (*write)(SERI::IComplexType&);
        std::int32_t (*read)(const std::string&, SERI::IComplexType&);
    } encodings[] = {
        {"xml", &streamroundtrip::writeXml, &streamroundtrip::readXml},
        {"file", &streamroundtrip::writeXmlFile, &streamroundtrip::readXmlFile},
        {"binary", &streamroundtrip::writeBinary, &streamroundtrip::readBinary},
    };
    for (const SEncoding& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        const std::string text = encoding.write(*written);
        // The reader fills an existing object, so the outermost operand has to be created with the
        // right class first. The operands inside it are made while reading.
        COperandRef read(dynamic_cast<USP::IOperand*>(operands.create("SumOperation")));
        EXPECT_EQ(encoding.read(text, *read), SERI::kStateGood);
        EXPECT_EQ(read->getOperandCount(), 2);
        // Writing the read tree again and comparing the output covers details that no separate
        // check names.
        EXPECT_EQ(encoding.write(*read), text);
        const COperandRef product = read->getOperand(0);
        ASSERT_TRUE(product);
        double value = 0.0;
        EXPECT_TRUE(product->getValue(value));
        EXPECT_DOUBLE_EQ(value, -6.0);
        ASSERT_TRUE(read->getOperand(1));
        // The address survives although no tree was ever attached to it.
        EXPECT_EQ(read->getOperand(1)->getElementPointer().getSegmentNumber(), 2);
    }
    EXPECT_NE(streamroundtrip::writeXmlFile(*written).find("ParameterId"), std::string::npos);
}

TEST_F(OperandKindsTest, differenceReadWithThreeChildren_keepsTwo)
{
    USP::COperandFactory operands;
    // Takes on the name and kind of a difference but accepts three operands, so it can write a
    // stored form that a real difference could not produce itself.
    struct CThreeChildren : USP::CArithmeticOperation {
        const char* getClassName() const override { return "DifferenceOperation"; }
        std::int32_t getArity() const override { return 3; }
        std::int32_t getOperationKind() const override { return USP::kOpDifference; }
        bool getValue(double& /*value*/) override { return false; }
        USP::CArithmeticOperation* makeEmpty() const override { return new CThreeChildren(); }
    };
    COperandRef wide(new CThreeChildren());
    for (const double value : {5.0, 2.0, 1.0}) {
        wide->addOperand(constant(value));
    }
    const std::string xml = streamroundtrip::writeXml(*wide);
    COperandRef read(dynamic_cast<USP::IOperand*>(operands.create("DifferenceOperation")));
    EXPECT_EQ(streamroundtrip::readXml(xml, *read), SERI::kStateGood);
    // The third child is dropped and the read still succeeds. The value is 5 - 2 = 3; with the
    // third child subtracted it would be 2.
    EXPECT_EQ(read->getOperandCount(), 2);
    double value = 0.0;
    EXPECT_TRUE(read->getValue(value));
    EXPECT_DOUBLE_EQ(value, 3.0);
}

TEST_F(OperandKindsTest, anItemThatCannotBeRead_isSkippedWithAnErrorLine)
{
    USP::COperandFactory operands;
    COperandRef sum = makeExpression(operands);
    const std::string written = streamroundtrip::writeXml(*sum);
    // The product's class replaced by one the factory makes but that is no
    // operand, or by a link, which is never stored.
    for (const char* replacement : {"ElementPointer", "ControlOperation", "MachineControlOperation"}) {
        SCOPED_TRACE(replacement);
        std::string xml = written;
        const std::string product = "ProductOperation";
        // Searches from the start after each replacement. The loop ends because none of the three
        // replacements contains the searched name.
        for (std::size_t at = xml.find(product); at != std::string::npos; at = xml.find(product)) {
            xml.replace(at, product.size(), replacement);
        }
        // Clears the lines of the previous pass, so an error line found below belongs to this
        // replacement.
        trace.clearLines();
        COperandRef read(dynamic_cast<USP::IOperand*>(operands.create("SumOperation")));
        streamroundtrip::readXml(xml, *read);
        // The rest of the input may be a format error as well; nothing
        // reaches an assertion.
        EXPECT_LE(read->getOperandCount(), 1);
        // If one operand is left, it must be the property: the replaced product may not turn up
        // under another kind.
        EXPECT_FALSE(read->getOperand(0) && read->getOperand(0)->getOperationKind() != USP::kOpProperty);
        bool reported = false;
        for (const SRecordedLine& line : trace.getLines()) {
            reported =
                reported || line.text.find("Failed to read a ComplexCollection-Item of Child") != std::string::npos;
        }
        EXPECT_TRUE(reported);
    }
    EXPECT_TRUE(trace.getAssertions().empty());
}

}  // namespace
}  // namespace stitchmodeltest
