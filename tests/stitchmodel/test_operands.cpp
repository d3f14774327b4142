// Operand lists, counting, the control link and its observers, repeat condition counting.
#include "ElementDoubles.h"

#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/IRepeatCondition.h"
#include "USPModel/OperationKinds.h"
#include "PARI/CVariant.h"
#include "CElementTraceRecorder.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace stitchmodeltest {
namespace {

using USP::COperandRef;

// Stores the ids in the order they arrive, so one comparison with an expected list checks both how
// often the observer was called and with which parameter.
class CCountingObserver : public USP::IControlLinkObserver {
public:
    void onControlLinkChanged(std::uint16_t parameterId) override { ids.push_back(parameterId); }
    std::vector<std::uint16_t> ids;
};

// Tests that provoke assertions on purpose collect them from this recorder by class name and check
// their number.
class OperandTest : public ::testing::Test {
protected:
    CInstalledTraceRecorder assertions;
};

// A constant read from a file or a host must be a finite number.
TEST_F(OperandTest, aConstantThatIsNoFiniteNumber_failsTheRead)
{
    USP::CConstantOperation written(-2.5);
    const std::string xml = streamroundtrip::writeXml(written);
    USP::CConstantOperation read;
    // The unchanged text has to be readable first. Otherwise the refusals below could have a cause
    // other than the number.
    ASSERT_EQ(streamroundtrip::readXml(xml, read), SERI::kStateGood) << xml;
    double value = 0.0;
    EXPECT_TRUE(read.getValue(value));
    EXPECT_EQ(value, -2.5);
    for (const char* bad : {"nan", "inf", "-inf", "1e400"}) {
        // The pattern matches whatever text stands between the tags, so the test does not depend
        // on how -2.5 is formatted. 1e400 is well formed but lies beyond the largest double, about
        // 1.8e308.
        const std::string changed =
            std::regex_replace(xml, std::regex("<Value>[^<]*</Value>"), std::string("<Value>") + bad + " </Value>");
        // Makes sure the replacement took place. An unchanged text would read well and say nothing
        // about bad numbers.
        ASSERT_NE(changed, xml);
        USP::CConstantOperation refused;
        EXPECT_NE(streamroundtrip::readXml(changed, refused), SERI::kStateGood) << changed;
    }
}

TEST_F(OperandTest, addOperand_pastTheArity_changesNothingAndReleases)
{
    COperandRef operation(new CTestOperation(2));
    COperandRef a(new USP::CControlLink());
    COperandRef b(new USP::CControlLink());
    COperandRef c(new USP::CControlLink());
    operation->addOperand(a);
    operation->addOperand(b);
    // The operation has two places, both taken by now, so this operand and the empty one after it
    // are ignored. A reference count of 1 for the third operand shows that the operation kept no
    // hold on it.
    operation->addOperand(c);
    operation->addOperand({});
    EXPECT_EQ(operation->getOperandCount(), 2);
    EXPECT_EQ(operation->getOperand(1).get(), b.get());
    EXPECT_EQ(c->getRefCount(), 1);
}

TEST_F(OperandTest, setOperand_growsTheListWithEmptyEntries)
{
    COperandRef operation(new CTestOperation(2));
    COperandRef operand(new USP::CControlLink());
    // The operation was made for two operands, but that limit applies to addOperand and not here.
    // Setting place 3 extends the list to four entries, the first three empty.
    operation->setOperand(3, operand);
    ASSERT_EQ(operation->getOperandCount(), 4);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(operation->getOperand(i)) << i;
    }
    EXPECT_EQ(operation->getOperand(3).get(), operand.get());

    COperandRef replacement(new USP::CControlLink());
    operation->setOperand(3, replacement);
    // Replacing an entry releases the operand that was there, so the test's own reference is the
    // last one.
    EXPECT_EQ(operand->getRefCount(), 1);
    // An empty operand does not extend the list: the count stays 4 instead of becoming 6.
    operation->setOperand(5, {});
    EXPECT_EQ(operation->getOperandCount(), 4);
}

TEST_F(OperandTest, getOperandValue)
{
    COperandRef operation(new CTestOperation(2));
    double value = 7.0;
    // No operand at this place: the call returns false and leaves the 7.0 alone. That differs from
    // the case below, where an operand exists but can't give a value. This is why a sum with a
    // failing operand still has a result.
    EXPECT_FALSE(operation->getOperandValue(0, value));
    EXPECT_EQ(value, 7.0);
    // An operand whose parameter has no value still counts: the value is 0.
    operation->addOperand(COperandRef(new USP::CControlLink()));
    EXPECT_TRUE(operation->getOperandValue(0, value));
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(operation->getOperandValue(1, value));
}

TEST_F(OperandTest, releasingAnOperation_releasesItsOperands)
{
    COperandRef operand(new USP::CControlLink());
    {
        COperandRef operation(new CTestOperation(1));
        operation->addOperand(operand);
        // One reference belongs to the test and one to the operation. The inner scope ends the
        // operation, and the count must fall back to 1.
        EXPECT_EQ(operand->getRefCount(), 2);
    }
    EXPECT_EQ(operand->getRefCount(), 1);
}

TEST_F(OperandTest, controlLink_observers)
{
    const PARI::CParameterRef parameter = makeFloatParameter(12, 0.25F);
    COperandRef link(new USP::CControlLink(parameter));
    CCountingObserver first;
    CCountingObserver second;
    link->addControlLinkObserver(&first);
    link->addControlLinkObserver(&second);
    // Adding the same observer again has no effect, so the count is 2 and each observer is told
    // once per notification.
    link->addControlLinkObserver(&first);
    EXPECT_EQ(static_cast<USP::CControlLink&>(*link).getObserverCount(), 2U);
    link->notify();
    EXPECT_EQ(first.ids, std::vector<std::uint16_t>{12});
    EXPECT_EQ(second.ids, std::vector<std::uint16_t>{12});

    // The second observer stays at one call while the first goes on to two. After all observers
    // are removed, a further notification leaves the first at two.
    link->removeControlLinkObserver(&second);
    link->notify();
    EXPECT_EQ(first.ids.size(), 2U);
    EXPECT_EQ(second.ids.size(), 1U);
    link->removeAllControlLinkObservers();
    link->notify();
    EXPECT_EQ(first.ids.size(), 2U);
}

TEST_F(OperandTest, controlLink_withoutParameter_notifiesNobodyAndHasNoValue)
{
    COperandRef link(new USP::CControlLink());
    CCountingObserver observer;
    link->addControlLinkObserver(&observer);
    link->notify();
    EXPECT_TRUE(observer.ids.empty());
    double value = 3.0;
    EXPECT_FALSE(link->getValue(value));
    // On failure the control link sets the value to 0.0, unlike a refused division, which leaves
    // it alone. Callers must go by the return value.
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(link->isValid());
}

TEST_F(OperandTest, controlLinkCopy_seesAValueWrittenThroughTheFirst)
{
    const PARI::CParameterRef parameter = makeFloatParameter(13, 0.25F);
    COperandRef link(new USP::CControlLink(parameter));
    COperandRef copy = link->makeCopy();
    // Written through the original after copying. The copy gives 0.75 because both links refer to
    // the same parameter.
    link->getParameter()->setFloat(0.75F);
    double value = 0.0;
    EXPECT_TRUE(copy->getValue(value));
    EXPECT_DOUBLE_EQ(value, 0.75);
    EXPECT_EQ(copy->getOperationKind(), USP::kOpControlLink);
}

TEST_F(OperandTest, controlLink_parameterCopy_isAClone)
{
    const PARI::CParameterRef parameter = makeFloatParameter(13, 0.25F);
    COperandRef link(new USP::CControlLink(parameter));
    EXPECT_FALSE(link->getParameterCopy());
    // Stores a clone: the id is the same but the object is another one. Until this call the link
    // has no parameter copy.
    EXPECT_TRUE(link->setParameterCopy(parameter));
    ASSERT_TRUE(link->getParameterCopy());
    EXPECT_NE(link->getParameterCopy().get(), parameter.get());
    EXPECT_EQ(link->getParameterCopy()->getId(), 13);
}

TEST_F(OperandTest, baseOperations_reportTheWrongKind)
{
    COperandRef link(new USP::CControlLink());
    // These two calls and the next two getters do not apply to a control link. Each falls back to
    // the base version, which raises one assertion, four in total. The description falls back as
    // well, but without one.
    link->reset();
    link->update();
    EXPECT_FALSE(link->getElement());
    // Compares addresses, because the fallback returns a reference to one shared empty pointer.
    EXPECT_EQ(&link->getElementPointer(), &USP::CElementPointer::getEmpty());
    EXPECT_EQ(assertions.takeAssertionsOf("IOperand"), 4U);
    EXPECT_EQ(link->getDescription(), "...default operand description...");
}

TEST_F(OperandTest, releaseOfAnUnheldOperand_asserts)
{
    auto* operand = new USP::CControlLink();
    // No reference was ever taken, so there is nothing to release. The call asserts and does not
    // delete the operand, which is why the test deletes it itself.
    operand->release();
    EXPECT_EQ(assertions.takeAssertionsOf("IOperand"), 1U);
    delete operand;
}

TEST_F(OperandTest, kindTable)
{
    ASSERT_NE(USP::findOperationKind(20), nullptr);
    EXPECT_STREQ(USP::findOperationKind(20)->className, "ConditionalOperation");
    EXPECT_EQ(USP::findOperationKind(20)->arity, 3);
    // The kind numbers have gaps: 5 is not assigned, and a lookup gives null instead of a
    // neighbouring entry.
    EXPECT_EQ(USP::findOperationKind(5), nullptr);
    EXPECT_EQ(std::size(USP::kOperationKinds), 19U);
}

// Reports its own destruction through a flag that lives outside it, since the object can't be
// asked once it is gone. The flag must outlive the condition.
class CTestCondition : public USP::IRepeatCondition {
public:
    explicit CTestCondition(bool& destroyed) : IRepeatCondition("TEST"), m_destroyed(destroyed) {}
    ~CTestCondition() override { m_destroyed = true; }
    bool evaluate() override { return false; }
    void resetCondition() override {}
    std::string getDebugText() override { return {}; }
    bool advance() override { return false; }

private:
    bool& m_destroyed;
};

TEST_F(OperandTest, repeatCondition_lastReleaseDeletes)
{
    bool destroyed = false;
    {
        USP::CRepeatConditionRef condition(new CTestCondition(destroyed));
        USP::CRepeatConditionRef second = condition;
        // Both references count on the same object. It has to be destroyed when the second of them
        // leaves this scope, and the flag is read after that.
        EXPECT_EQ(condition->getRefCount(), 2);
        EXPECT_FALSE(condition->isTriggered());
        EXPECT_STREQ(condition->getConditionName(), "TEST");
    }
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace stitchmodeltest
