// A headless 480 x 272 kit for the sewing window's tree, with a sewing screen area that was never entered (its members are the window's stand-ins).
#pragma once

#include "UIM43/CUISubAppSewing.h"
#include "UIM43/CUIWinSewing.h"

#include "support/screen/WindowTreeFixture.h"

namespace sewwintest {

using SewWinFixture = testsupport::CWindowTreeFixture<UIM43::CUISubAppSewing, UIM43::CUIWinSewing>;

}  // namespace sewwintest
