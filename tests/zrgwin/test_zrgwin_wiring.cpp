// The stitch-regulator window's navigation: every button's select click against the wiring rows (wiring.txt), and
// what the buttons select as the user taps them.
#include "ZrgWinFixture.h"

#include "support/TranscribedTrees.h"

#include "UIM43/application/LookInspector.h"

#include <string>
#include <vector>

namespace zrgwintest {
namespace {

using Lines = std::vector<std::string>;

using ZrgWiring = ZrgWinFixture;

TEST_F(ZrgWiring, everyButtonsSelectClick_matchesTheWiringRows_andIsItsLastClickAction)
{
    m_window->build(m_presentation.get());
    pump();
    const Lines lines = UIM43::describeSelectActions(m_window->root());
    EXPECT_EQ(lines, testsupport::transcribedRows(VXK_ZRGWIN_WIRING_FILE));
    if (std::getenv("DUMP_WIRING") != nullptr) {
        for (const std::string& line : lines) {
            std::printf("%s\n", line.c_str());
        }
    }
}

}  // namespace
}  // namespace zrgwintest
