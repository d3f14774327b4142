// The content of the embroidery window's setting cards 2 (thread tension), 3 (needle and stitch plate) and 6 (presser foot): their trees against the transcribed rows, which variant of the tension card shows, the keys that save the settings or run the service scripts, the needle lists' marking and pages, and the foot card's grid and machine function.
#include "EbyCardsFixture.h"

#include "support/TranscribedTrees.h"

#include <cstdio>
#include <map>

namespace ebywintest::cardstest {
namespace {

using Lines = std::vector<std::string>;

class EbyWinCards : public EbyCardsFixture {};

TEST_F(EbyWinCards, contentsOfCards2_3And6_matchTheirTranscribedRows)
{
    build();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_EBYWIN_CARDS_FILE);
    for (const std::size_t card : {2U, 3U, 6U}) {
        SCOPED_TRACE(card);
        UIF::CUIFWidget* const content = contentOf(card);
        ASSERT_NE(content, nullptr);
        Lines listed;
        runOn(m_ui, [&] { listed = widgetLines(content); });
        if (std::getenv("VXK_DUMP_TREES") != nullptr) {
            for (const std::string& line : listed) {
                std::printf("%s\n", line.c_str());
            }
        }
        const auto found = trees.find("card " + std::to_string(card));
        ASSERT_NE(found, trees.end());
        EXPECT_EQ(listed, found->second);
    }
}

}  // namespace
}  // namespace ebywintest::cardstest
