// The power-down script command: registered while it runs, its Commands' result at the power-down.
#include "CommandsFixture.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PDOI/CCmdPDOPowerDown.h"
#include "PDOOM2/CPowerDownObserver.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SYMI/CTokenRef.h"
#include "support/PowerDownManagerStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace cmdtest {
namespace {

class CInput : public IOPI::IDigitalInput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        value = 0;
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* callback) override
    {
        m_callback = callback;
        return true;
    }
    bool unregisterInterruptCB(IOPI::IInterruptCB* /*callback*/) override
    {
        m_callback = nullptr;
        return true;
    }
    IOPI::IInterruptCB* m_callback{nullptr};
};

class PowerDownCommand : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        PDOI::registerCommandCreators();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR::getInstance()->registerIOPoint(PDOOM2::CPowerDownObserver::kInputName, &m_input);
        m_pdoThread = makeOwnerThread("PDO", 0);
        m_observer = makeOn<PDOOM2::CPowerDownObserver>(m_pdoThread, m_pdoThread);
        runOn(m_pdoThread, [this] { m_observer->initialize(SYMI::CTokenRef()); });
        m_observer->start();
        testsupport::powerDownManager().m_observer = m_observer.get();
    }
    void TearDown() override
    {
        finish();
        settle();
        m_observer->deinitialize(SYMI::CTokenRef());
        settle();
        testsupport::powerDownManager().m_observer = nullptr;
        destroyOn(m_pdoThread, m_observer);
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(PDOOM2::CPowerDownObserver::kInputName);
        CommandsFixture::TearDown();
    }
    void powerDown()
    {
        m_input.m_callback->onInterrupt();
        settle();
    }

    CInput m_input;
    OMThread* m_pdoThread{nullptr};
    std::unique_ptr<PDOOM2::CPowerDownObserver> m_observer;
};

TEST_F(PowerDownCommand, reportsAtThePowerDownWhatItsCommandsReport)
{
    struct Case {
        std::string body;
        std::string result;
    };
    for (const Case& item :
         {Case{"<Priority>2</Priority>", "successful"},
          Case{"<Priority>1</Priority>" + attribute("Commands", "CCmdSetVariable", "<Name>v</Name><Value>3</Value>"),
               "successful"},
          Case{"<Priority>1</Priority>" + attribute("Commands", "CCmdFail"), "failed"},
          Case{attribute("Commands", "CCmdXXXYYY"), "successful"}}) {
        ASSERT_TRUE(start(makeScript({element("CCmdPDOPowerDown", item.body)})));
        settle();
        EXPECT_EQ(m_client.getResult(), "running") << item.body;
        powerDown();
        EXPECT_EQ(m_client.getResult(), item.result) << item.body;
        finish();
        settle();
        // A fresh observer for the next case.
        TearDown();
        SetUp();
    }
}

TEST_F(PowerDownCommand, priorityIsOneUnlessTheScriptGivesIt)
{
    for (const auto& [body, expected] : {std::pair<std::string, std::uint32_t>{"", 1U},
                                         std::pair<std::string, std::uint32_t>{"<Priority>3</Priority>", 3U}}) {
        const std::string text = "<root><CCmdPDOPowerDown>" + body + "</CCmdPDOPowerDown></root>";
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer in(reader);
        PDOI::CCmdPDOPowerDown command;
        in.streamComplexType(command);
        EXPECT_TRUE(in.isGood()) << body;
        EXPECT_EQ(command.getPriority(), expected) << body;
    }
}

TEST_F(PowerDownCommand, aCancelledCommandIsNoLongerTold)
{
    ASSERT_TRUE(
        start(makeScript({element("CCmdPDOPowerDown", "<Priority>1</Priority>" + attribute("Commands", "CCmdFail"))})));
    settle();
    finish();
    settle();
    powerDown();
    EXPECT_NE(m_client.getResult(), "failed");
}

}  // namespace
}  // namespace cmdtest
