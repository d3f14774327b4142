// A headless 480 x 272 kit for the sewing window's tree, with a sewing screen area that was never entered (its members are the window's stand-ins).
#pragma once

#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/shared/SharedScreenModels.h"

#include "support/screen/WindowTreeFixture.h"

namespace sewwintest {

// The shared models the status bar binds to are made by the first tree
// that asks; each test lets its own go, so the next test's are made afresh.
class SewWinFixture : public testsupport::CWindowTreeFixture<UIM43::CUISubAppSewing, UIM43::CUIWinSewing> {
protected:
    void TearDown() override
    {
        CWindowTreeFixture::TearDown();
        UIM43::releaseSharedScreenModels();
    }
};

}  // namespace sewwintest
