// A headless 480 x 272 kit for the stitch-regulator window's tree, with a stitch-regulator screen area that was never built (the window's own models stand in for the area's).
#pragma once

#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/regulator/CUIWinZRG.h"
#include "UIM43/shared/SharedScreenModels.h"

#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CUIModelFoot.h"

#include "support/screen/WindowTreeFixture.h"

namespace zrgwintest {

// The shared models the side bar and the i-dialog key bind to are made by
// the first tree that asks; each test lets its own go, so the next test's
// are made (and listen) afresh.
inline void releaseSharedModels()
{
    UIM43::releaseSharedScreenModels();
}

class ZrgWinFixture : public testsupport::CWindowTreeFixture<UIM43::CUISubAppZRG, UIM43::CUIWinZRG> {
protected:
    void TearDown() override
    {
        CWindowTreeFixture::TearDown();
        releaseSharedModels();
    }
};

}  // namespace zrgwintest
