// The sewing controller's create step takes the shared processor, answers it as its user and sends its errors as exception messages, writing them as "SWC" lines too.
#include "SWC/CSewingController.h"
#include "SWC/CSewingControllerCB.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CSwcModeChanger.h"
#include "SWCI/CMsgSWCException.h"
#include "SWCI/CSewCombinationStitches.h"
#include "USP/CErrorManager.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/CUsp2003Manager.h"

#include "USPI/IUniversalSewingProcessorMGR.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The texts of the exception messages, as the sewing screens get them.
class CSeamExceptionListener : public SWCI::CMsgSWCException::CMsgSWCExceptionReceiver {
public:
    void onMsgSWCException(const SWCI::CMsgSWCException& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(message.getArgument1());
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_texts, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

// The manager on its own thread "SWC": the controller's receivers bind to it.
class SwcProcessorSeamTest : public testsupport::MessageThreadsFixture {
protected:
    SwcProcessorSeamTest() : MessageThreadsFixture(m_trace) {}
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
        m_manager = std::make_unique<SWC::CSewingControllerMGR>();
        m_manager->setThread(m_thread);
    }
    void TearDown() override
    {
        runOn(m_thread, [this] { m_manager.reset(); });
        MessageThreadsFixture::TearDown();
    }
    std::size_t countLines(const TCSI::CTraceChannel& channel, std::int32_t level, const std::string& part)
    {
        return m_trace.countLines(channel, level, part);
    }

    paramstest::CLockedTraceRecorder m_trace;
    OMThread* m_thread{nullptr};
    std::unique_ptr<SWC::CSewingControllerMGR> m_manager;
};

TEST_F(SwcProcessorSeamTest, createStepWithoutProcessorManagerIsAnErrorLineAndAnAssertion)
{
    ASSERT_EQ(USPI::IUniversalSewingProcessorMGR::getInstance(), nullptr);
    runOn(m_thread, [this] { m_manager->doCreateSubSystem(); });
    EXPECT_EQ(m_manager->getItsIUniversalSewingProcessor(), nullptr);
    EXPECT_EQ(
        countLines(TCSI::Channel::SWC, TCSI::kError, "USPI::IUniversalSewingProcessorMGR::getInstance();  failed..."),
        1U);
    // The controller asks for the processor; the manager reports nothing twice.
    EXPECT_EQ(m_trace.takeAssertionsOf("CSewingController"), 1U);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SwcProcessorSeamTest, createStepRegistersTheUserCallbackAndTheErrorHandlerOnTheSharedProcessor)
{
    // Installed for the rest of this test program's process.
    auto* processorManager = new USP::CUniversalSewingProcessorMGR();
    USPI::IUniversalSewingProcessorMGR::setInstance(processorManager);
    auto* shared = static_cast<USP::CUniversalSewingProcessor*>(processorManager->getUniversalSewingProcessor());
    auto* errorManager = static_cast<USP::CErrorManager*>(shared->getRoot().getErrorManager());
    runOn(m_thread, [this] { m_manager->doCreateSubSystem(); });
    EXPECT_EQ(m_manager->getItsIUniversalSewingProcessor(), shared);
    USPI::IUniversalSewingProcessorUserCB* callback =
        shared->getUserCallbackHolder().getItsIUniversalSewingProcessorUserCB();
    ASSERT_NE(callback, nullptr);
    EXPECT_EQ(callback, m_manager->getModeChanger()->getController()->getProcessorCallback());
    runOn(m_thread, [&] {
        // The controller's stand-in worker has no axes; nothing runs, so a
        // combination may be initialised.
        EXPECT_TRUE(callback->initCombination());
        EXPECT_FALSE(callback->hasFabricFeedX());
        EXPECT_FALSE(callback->hasNeedleBarClutch());
        // The picture the controller builds from the processor, the caller's to hold.
        const SWCI::CSewCombinationStitchesRef picture(callback->getStitchSnapshot(true));
        EXPECT_NE(picture.get(), nullptr);
    });
    ASSERT_NE(errorManager->getErrorHandler(), nullptr);

    OMThread* screens = makeOwnerThread("UI", 14);
    auto listener = makeOn<CSeamExceptionListener>(screens);
    runOn(m_thread, [&] {
        errorManager->doError(static_cast<USPI::EError>(9), "   detail");
        errorManager->doWarning(static_cast<USPI::EWarning>(6));
    });
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"ErrorLevel\r\n Info: A segment needs at least 2 actions.      detail",
                                        "WarningLevel\r\n Info: unknown warning"}));
    destroyOn(screens, listener);
    // The reports stay in the log as well.
    EXPECT_EQ(
        countLines(TCSI::Channel::SWC, TCSI::kError, "USP error 9: A segment needs at least 2 actions.      detail"),
        1U);
    EXPECT_EQ(countLines(TCSI::Channel::SWC, TCSI::kWarning, "USP warning 6: unknown warning"), 1U);

    // The manager gone, the processor calls nothing of it any more.
    EXPECT_TRUE(assertions().empty());
    runOn(m_thread, [this] { m_manager.reset(); });
    // The test's manager only borrows the thread of another owner, so
    // letting go of it as an owner is refused.
    m_trace.takeAssertionsOf("CWorkingThread");
    EXPECT_EQ(shared->getUserCallbackHolder().getItsIUniversalSewingProcessorUserCB(), nullptr);
    EXPECT_EQ(errorManager->getErrorHandler(), nullptr);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
