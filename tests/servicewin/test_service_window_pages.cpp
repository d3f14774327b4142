// The service test pages: the interface pages 7a, 4j and 4m against their tables, the answer buttons and the test
// button across the machine's test responses, the commands the test button sends, the answers OK and ESC send, and
// the 4m indicator following its parameter.
#include "ServiceWinFixture.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "UIF/CUIFPanel.h"
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/shared/CTreeBuilder.h"

#include <fstream>
#include <map>

namespace servicewintest {
namespace {

// Adds two reads to the fixture. Both walk the widgets inside runOn on m_thread and bring the
// result out through a local captured by reference, so they count on runOn having finished when it
// returns.
class ServiceTestPages : public ServiceWinFixture {
protected:
    // The child of the shown page at (x, y) (its place in the page).
    UIF::CUIFWidget* childAt(PegThing* parent, int x, int y, const char* kind)
    {
        // Stays null when no child matches, which callers have to check. The walk does not stop at
        // a hit, so of two children with the same place and kind the later one is returned, and it
        // looks at direct children, not deeper.
        UIF::CUIFWidget* found = nullptr;
        runOn(m_thread, [&] {
            for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
                UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
                // rfind from position 0 can match at the very start alone, so this is a prefix
                // test on the child's first description line: "CUIFPanel" would also accept a
                // longer kind beginning with those letters.
                if (widget != nullptr && widget->position().x == x && widget->position().y == y &&
                    std::string(UIM43::describeTree(child).front()).rfind(kind, 0) == 0) {
                    found = widget;
                }
            }
        });
        return found;
    }
    // "OK ESC test": which of the answer buttons are visible and whether the
    // test button is selected ("-" for each that is not).
    std::string faces(PegThing* shownPage)
    {
        // The lookups stand outside the lambda below because childAt calls runOn itself. A widget
        // that is not found ends up as "-", the same as a hidden one.
        UIF::CUIFWidget* const ok = childAt(shownPage, 335, 228, "CUIFActionButton");
        UIF::CUIFWidget* const esc = childAt(shownPage, 410, 228, "CUIFActionButton");
        UIF::CUIFWidget* const test = childAt(shownPage, 198, 48, "CUIFValueButton");
        std::string text;
        runOn(m_thread, [&] {
            text = std::string(ok != nullptr && ok->isVisible() ? "OK" : "-") + " " +
                   (esc != nullptr && esc->isVisible() ? "ESC" : "-") + " " +
                   (test != nullptr && test->isSelected() ? "test" : "-");
        });
        return text;
    }
};

TEST_F(ServiceTestPages, theInterfacePages_areTheTablesRowsInTheirOrder_atTheirCards)
{
    enter(2, 1);
    const std::map<std::string, Lines> trees = transcribedTrees();
    UIF::CUIFCardDeck* const pages = window().pageDeck();
    const struct {
        std::size_t card;
        const char* tree;
    } kPages[] = {{19, "page 55"}, {20, "page 53"}, {30, "page 57"}};
    for (const auto& one : kPages) {
        SCOPED_TRACE(one.tree);
        // at() throws for a name the tables lack, so a missing table fails the test. Card number
        // and page name differ: card 19 is the page of sub mode 55, as the answer button test also
        // checks.
        EXPECT_EQ(treeLines(pages->card(one.card)->widget(), false), trees.at(one.tree));
    }
    // The pictures and letters of the test buttons and the picture panel.
    const struct {
        std::int32_t subMode;
        const char* letter;
        const char* picture;
    } kPictures[] = {{55, "\"a\"", "\"AS5-L\""}, {53, "\"j\"", "\"AS5-J\""}, {57, "\"m\"", "\"AS3U\""}};
    for (const auto& one : kPictures) {
        SCOPED_TRACE(one.subMode);
        const Lines lines = treeLines(page(one.subMode), true);
        const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("(198,48,83,58)") != std::string::npos;
        });
        ASSERT_NE(at, lines.end());
        // The button's text and picture stand on the line after its rectangle. The letter is
        // searched with its quotes, so "a" has to be the whole text and not part of a longer one.
        EXPECT_NE((at + 1)->find(std::string("text1 ") + one.letter), std::string::npos) << *(at + 1);
        EXPECT_NE((at + 1)->find(one.picture), std::string::npos) << *(at + 1);
    }
}

TEST_F(ServiceTestPages, answerButtonsAndTestButton_followTheTestResponse)
{
    const struct {
        std::uint32_t response;
        const char* faces;
    } kResponses[] = {
        {0, "- ESC -"}, {1, "- - test"}, {2, "- - test"}, {3, "OK ESC -"}, {4, "- ESC -"}, {0, "- ESC -"},
    };
    enter(2, 55);
    PegThing* const shownPage = page(55);
    ASSERT_NE(shownPage, nullptr);
    EXPECT_EQ(shown(window().pageDeck()), 19);
    // The responses run on one open page without entering it again, so the changes between them
    // count too: response 3 has to bring both buttons back after 2 had hidden them.
    for (const auto& one : kResponses) {
        SCOPED_TRACE(one.response);
        respond(one.response);
        EXPECT_EQ(faces(shownPage), one.faces);
    }
}

TEST_F(ServiceTestPages, aResultDeck_showsTheCardOfTheResponse_theLastBeyondIt_noneBelow)
{
    enter(2, 55);
    PegThing* const shownPage = page(55);
    ASSERT_NE(shownPage, nullptr);
    UIF::CUIFCardDeck* deck = nullptr;
    runOn(m_thread, [&] {
        UIM43::CTreeBuilder builder;
        UIM43::CServiceTreeBuild build(window(), builder);
        deck = build.resultDeck(0, 327, "styleNormalTextFont5", 5);
        for (int card = 0; card < 5; ++card) {
            UIM43::CTreeBuilder::attach(
                deck, UIM43::CServiceTreeBuild::styled(new UIF::CUIFPanel(0, 0, 327, 46), "styleStatusTestDone"));
        }
        UIM43::CTreeBuilder::attach(UIF::CUIFWidget::asWidget(shownPage), deck);
    });
    // Response 7 lies past the last of the five cards and is held at 4. 0xFFFFFFFF is -1 as a
    // signed 32-bit number, and the deck then shows no card, which shown() reports as -1.
    const struct {
        std::uint32_t response;
        int card;
    } kResponses[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 4}, {0xFFFFFFFFu, -1}};
    for (const auto& one : kResponses) {
        SCOPED_TRACE(one.response);
        respond(one.response);
        EXPECT_EQ(shown(deck), one.card);
    }
}

TEST_F(ServiceTestPages, theTestButton_startsAnIdleTest_andStopsARunningOne)
{
    enter(2, 55);
    // requests() hands over what was sent since its last call and empties the record, so this call
    // drops what entering the page sent.
    requests();
    // No answer from the machine: the model stays idle and starts again.
    tap(198 + 41, 48 + 29);
    tap(198 + 41, 48 + 29);
    EXPECT_EQ(requests(), (Lines{"Command 0", "Command 0"}));
    // The response, not the tap, moves the model on. With the test running, the same tap sends
    // Command 2 instead of Command 0.
    respond(1);
    tap(198 + 41, 48 + 29);
    EXPECT_EQ(requests(), Lines{"Command 2"});
}

TEST_F(ServiceTestPages, okAndEscAfterAPassedTest_sendTheirAnswers_onlyWhileTheMachineIsInService)
{
    enter(2, 53);
    // Outside Service and ProductionTest the answers send nothing.
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(0, 0);
    // The mode has to arrive before the response and the taps, or the answers would be judged by
    // the mode set on entering.
    settle();
    respond(3);
    requests();
    tap(335 + 30, 228 + 20);
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{});
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(2, 53);
    settle();
    respond(3);
    requests();
    tap(335 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 0"});
    // A fresh passed result for ESC, so that its answer does not depend on what OK left behind.
    respond(3);
    requests();
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(requests(), Lines{"Confirmed 1"});
    // The mode is held by the class, not by an object of this test, so without the reset 2, 53
    // would carry over into the next test.
    MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
}

TEST_F(ServiceTestPages, presserFootIndicator_followsParameter248)
{
    enter(2, 57);
    UIF::CUIFWidget* const indicator = childAt(page(57), 18, 134, "CUIFPanel");
    ASSERT_NE(indicator, nullptr);
    for (const bool installed : {true, false, true}) {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(248, new PARI::CVariant(installed))));
        settle();
        pump();
        // Starts at the wrong answer, so the check passes only when the lambda has really read the
        // indicator.
        bool selected = !installed;
        runOn(m_thread, [&] { selected = indicator->isSelected(); });
        EXPECT_EQ(selected, installed);
    }
}

}  // namespace
}  // namespace servicewintest
