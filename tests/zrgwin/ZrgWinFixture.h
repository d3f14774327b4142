// A headless 480 x 272 kit for the stitch-regulator window's tree, with a stitch-regulator screen area that was never built (the window's own models stand in for the area's).
#pragma once

#include "UIM43/CUISubAppZRG.h"
#include "UIM43/CUIWinZRG.h"

#include "support/screen/WindowTreeFixture.h"

namespace zrgwintest {

using ZrgWinFixture = testsupport::CWindowTreeFixture<UIM43::CUISubAppZRG, UIM43::CUIWinZRG>;

}  // namespace zrgwintest
