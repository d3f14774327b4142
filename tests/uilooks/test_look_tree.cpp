// The tree lister: a line per widget in adding order with its place, look, names, words and deck and button
// settings, then its aspect lines.
#include "LooksFixture.h"

#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <string>
#include <vector>

namespace lookstest {
namespace {

using Lines = std::vector<std::string>;
using LooksTree = LooksFixture;

// The tree is built by hand so that each expected line can be traced to a setter. Every depth adds
// two blanks, and an aspect line stands one step deeper than its own widget, so the root's aspect
// line has the same indent as the lines of its children.
TEST_F(LooksTree, tree_listsEveryWidgetInAddingOrder_indentedByDepth_withItsAspects)
{
    auto* root = new UIF::CUIFPanel(0, 0, 480, 272);
    UIM43::styleGreyPanel(root);
    root->setName("root");
    auto* deck = new UIF::CUIFCardDeck(10, 20, 100, 50);
    deck->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    // The cards are alike except for their user values, so 7 before 9 in the expected lines is
    // what proves that the adding order is kept.
    for (int value : {7, 9}) {
        auto* card = new UIF::CUIFPanel(0, 0, 100, 50);
        card->setUserValueFromInt(value);
        deck->addCard(card);
    }
    root->add(deck);
    // The 12 comes back as the id in the expected line, and the setters below fill its tail:
    // repeat mode gives hold 1, then step 0.5 and wrap 0. The close button gets no press mode and
    // shows hold 0.
    auto* button = new UIF::CUIFValueButton(200, 30, 60, 40, 12, 0);
    button->setStep(0.5f);
    button->setWrapAround(false);
    button->setPressMode(UIF::CUIFClickable::kModeRepeat);
    button->setHelpPage("w4711");
    UIM43::styleNormalFrame7(button);
    root->add(button);
    auto* close = new UIF::CUIFActionButton(437, 3, 39, 39);
    UIM43::ebyStyle015(close);
    root->add(close);
    show(root);

    // The deck keeps its cards as children (0x8000); the buttons act on press (style 0x0008).
    const Lines lines = UIM43::describeTree(root);
    // A widget without a look prints "look -" and has no aspect lines, as the deck and both cards
    // show. The close button has three, and only aspect 6 names the pressed picture.
    const Lines expected{
        "CUIFPanel (0,0,480,272) look styleGreyPanel name root help - value 0 - id 0 style 0x0000",
        "  aspect 0 frame 2 fill 192,192,192,0 line 128,128,128,0 bg none fg none text1 none text2 none",
        "  CUIFCardDeck (10,20,100,50) look - name - help - value 0 0x8000 id 0 style 0x0000 deck mode 1 cards 2",
        "    CUIFPanel (0,0,100,50) look - name - help - value 7 - id 0 style 0x0000",
        "    CUIFPanel (0,0,100,50) look - name - help - value 9 - id 0 style 0x0000",
        "  CUIFValueButton (200,30,60,40) look styleNormalFrame7 name - help w4711 value 0 - id 12 style 0x0008 "
        "hold 1 step 0.5 set 0 wrap 0",
        "    aspect 0 frame 7 fill none line none bg none fg none text1 none text2 none",
        "  CUIFActionButton (437,3,39,39) look ebyStyle015 name - help - value 0 - id 0 style 0x0008 hold 0",
        "    aspect 0 frame 1 fill none line none bg \"BUTTONPANELCLOSENORMAL\" C0/M0 key 255,255,255 mode 0 missing "
        "fg none text1 none text2 none",
        "    aspect 2 frame 1 fill none line none bg \"BUTTONPANELCLOSENORMAL\" C0/M0 key 255,255,255 mode 0 missing "
        "fg none text1 none text2 none",
        "    aspect 6 frame 1 fill none line none bg \"BUTTONPANELCLOSEPRESSED\" C0/M0 key 255,255,255 mode 0 missing "
        "fg none text1 none text2 none",
    };
    // Whole lists are compared, so an extra line or a swapped pair fails as well as a wrong word.
    EXPECT_EQ(lines, expected);
}

// With the bindings a panel bound to a text model says the text it shows now (what the user reads there); a model
// without a text adds nothing.
TEST_F(LooksTree, treeWithBindings_addsTheTextThatATextModelGivesNow)
{
    auto* root = new UIF::CUIFPanel(0, 0, 480, 272);
    auto* time = new UIF::CUIFSimpleTextPresentationModel("3 min.", true);
    root->add(new UIF::CUIFPanel(62, 221, 82, 18, time));
    root->add(new UIF::CUIFPanel(62, 242, 82, 18, new UIF::CUIFSimpleTextPresentationModel("", true)));
    show(root);

    // The bindings are asked for explicitly; the other tests leave the detail argument out and
    // expect no "binds" lines.
    const Lines lines = UIM43::describeTree(root, UIM43::ETreeDetail::kWithBindings);
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[3],
              "    binds model UIF::CUIFSimpleTextPresentationModel show - hide - click - press - move - "
              "text \"3 min.\"");
    EXPECT_EQ(lines[5], "    binds model UIF::CUIFSimpleTextPresentationModel show - hide - click - press - move -");
}

TEST_F(LooksTree, noRoot_noLines)
{
    // A null root is a valid argument and gives an empty list.
    EXPECT_TRUE(UIM43::describeTree(nullptr).empty());
}

}  // namespace
}  // namespace lookstest
