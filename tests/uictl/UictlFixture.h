// The OS services (the tokens count through their atomics) and a recorder of failed assertions.
#pragma once

#include "support/CAssertionRecorder.h"

#include "OSSLinux/COSServiceMGR.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uictltest {

// A shared log of what happened, in order.
inline std::vector<std::string>& journal()
{
    static std::vector<std::string> lines;
    return lines;
}

class CSystemWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { journal().push_back("step done"); }
    void stepFailed() override { journal().push_back("step failed"); }
};

class UictlFixture : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }

    // A root token with one reference, standing for a fresh system token.
    UICI::CUIConfirmationToken* rootToken()
    {
        auto* system = new SYMI::CConfirmationToken(&m_waiter);
        auto* token = new UICI::CUIConfirmationToken(system);
        token->addRef();
        return token;
    }

    testsupport::CAssertionRecorder m_assertions;
    OSSLinux::COSServiceMGR m_services;
    CSystemWaiter m_waiter;
};

}  // namespace uictltest
