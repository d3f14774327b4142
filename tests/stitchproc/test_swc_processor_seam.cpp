// The sewing controller's create step takes the shared processor, answers it as its user and writes its errors as "SWC" lines.
#include "SWC/CSewingControllerMGR.h"
#include "USP/CErrorManager.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/CUsp2003Manager.h"

#include "USPI/IUniversalSewingProcessorMGR.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SwcProcessorSeamTest : public testsupport::CConsoleTraceTest {};

TEST_F(SwcProcessorSeamTest, createStepWithoutProcessorManagerIsAnErrorLineAndAnAssertion)
{
    ASSERT_EQ(USPI::IUniversalSewingProcessorMGR::getInstance(), nullptr);
    SWC::CSewingControllerMGR manager;
    manager.doCreateSubSystem();
    EXPECT_EQ(manager.getItsIUniversalSewingProcessor(), nullptr);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("SWC/Error"), std::string::npos) << trace;
    EXPECT_NE(trace.find("USPI::IUniversalSewingProcessorMGR::getInstance();  failed..."), std::string::npos) << trace;
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().first, "CSewingControllerMGR");
    assertions().clear();
}

TEST_F(SwcProcessorSeamTest, createStepRegistersTheUserCallbackAndTheErrorHandlerOnTheSharedProcessor)
{
    // Installed for the rest of this test program's process.
    auto* processorManager = new USP::CUniversalSewingProcessorMGR();
    USPI::IUniversalSewingProcessorMGR::setInstance(processorManager);
    auto* shared = static_cast<USP::CUniversalSewingProcessor*>(processorManager->getUniversalSewingProcessor());
    auto* errorManager = static_cast<USP::CErrorManager*>(shared->getRoot().getErrorManager());
    {
        SWC::CSewingControllerMGR manager;
        manager.doCreateSubSystem();
        EXPECT_EQ(manager.getItsIUniversalSewingProcessor(), shared);
        USPI::IUniversalSewingProcessorUserCB* callback =
            shared->getUserCallbackHolder().getItsIUniversalSewingProcessorUserCB();
        ASSERT_NE(callback, nullptr);
        EXPECT_TRUE(callback->initCombination());
        EXPECT_FALSE(callback->hasFabricFeedX());
        EXPECT_FALSE(callback->hasNeedleBarClutch());
        EXPECT_EQ(callback->getStitchSnapshot(true), nullptr);
        ASSERT_NE(errorManager->getErrorHandler(), nullptr);

        takeTrace();
        errorManager->doError(static_cast<USPI::EError>(9), "   detail");
        errorManager->doWarning(static_cast<USPI::EWarning>(6));
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("SWC/Error"), std::string::npos) << trace;
        EXPECT_NE(trace.find("USP error 9: A segment needs at least 2 actions.      detail"), std::string::npos)
            << trace;
        EXPECT_NE(trace.find("SWC/Warning"), std::string::npos) << trace;
        EXPECT_NE(trace.find("USP warning 6: unknown warning"), std::string::npos) << trace;
    }
    // The manager gone, the processor calls nothing of it any more.
    EXPECT_EQ(shared->getUserCallbackHolder().getItsIUniversalSewingProcessorUserCB(), nullptr);
    EXPECT_EQ(errorManager->getErrorHandler(), nullptr);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
