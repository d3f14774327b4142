// The message box's look families as the look inspector writes them: key faces with and without their derived
// disabled face, one-picture buttons on either layer, page indicators; a disabled key and a touched key on screen,
// and the single looks found by name.
#include "CardPictures.h"
#include "MsgBoxFixture.h"

#include "UIM43/application/LookInspector.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/IUIFFontProvider.h"

#include "support/LookLines.h"

#include <functional>
#include <string>
#include <vector>

namespace msgboxtest {
namespace {

using Lines = std::vector<std::string>;

using testsupport::withoutVerdict;

// Looks are checked at three depths: as text, by applying a style function to a bare button and
// comparing the inspector's aspect lines; as objects, by reading the aspects' text providers; and
// as pixels, by drawing keys on the fixture's screen. The table rows drive the first kind: `apply`
// styles a new button, which must then report `look` and describe itself as `aspects`. The aspect
// numbers in those lines are the state numbers the screen test reads back. Pictures are registered
// by name, and input takes effect when the fixture's queue is pumped.
struct SFamilyCase {
    const char* what;
    // Each lambda fixes its own arguments, so one loop can run style functions whose parameter
    // lists differ.
    std::function<void(UIF::CUIFWidget*)> apply;
    const char* look;
    // The whole list is compared, so an aspect too many fails as surely as a missing one. The
    // Cyrillic row depends on this: it lists aspects 0 and 2, which proves that no disabled face
    // was derived.
    Lines aspects;
};

TEST(MsgBoxLooks, theFamilies_writeTheirAspectsInStateOrder)
{
    // Declared first so that it outlives every button styled below. The expected lines name fonts
    // by number: "A" has font 4 on its three faces, while "\xBF" has font 5 on aspect 0, hence
    // also on its copy, aspect 1, and font 4 on aspect 2.
    CThreeFonts fonts;
    // The disabled face is the framework's copy of the finished normal face
    // with the disabled plate set on it; the normal face has no foreground,
    // so neither has the copy.
    const SFamilyCase cases[] = {
        {"Latin key",
         [](UIF::CUIFWidget* widget) { UIM43::styleKeyboardKey(widget, "A"); },
         "styleKeyboardKey",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDNORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 \"A\" C0/M0 ink 0,0,0,0 font 4 text2 none",
          "aspect 1 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDDISABLED\" C0/M0 key 0,0,0 mode 0 fg none "
          "text1 \"A\" C0/M0 ink 0,0,0,0 font 4 text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDPRESSED\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 \"A\" C0/M0 cut ink 255,255,255,0 font 4 text2 none"}},
        {"the inverted question mark",
         [](UIF::CUIFWidget* widget) { UIM43::styleKeyboardKey(widget, "\xBF"); },
         "styleKeyboardKey",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDNORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 \"\\xBF\" C0/M0 ink 0,0,0,0 font 5 text2 none",
          "aspect 1 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDDISABLED\" C0/M0 key 0,0,0 mode 0 fg none "
          "text1 \"\\xBF\" C0/M0 ink 0,0,0,0 font 5 text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDPRESSED\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 \"\\xBF\" C0/M0 cut ink 255,255,255,0 font 4 text2 none"}},
        {"Cyrillic key",
         [](UIF::CUIFWidget* widget) { UIM43::styleKeyboardKeyTwoStates(widget, "&#1040;"); },
         "styleKeyboardKeyTwoStates",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDNORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 \"&#1040;\" C0/M0 ink 0,0,0,0 font 4 text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPANELKEYBOARDPRESSED\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 \"&#1040;\" C0/M0 cut ink 255,255,255,0 font 4 text2 none"}},
        {"digit key",
         [](UIF::CUIFWidget* widget) {
             // The three pictures come out as aspects 0, 2 and 6, with no derived aspect 1. The
             // last two names are equal, so this row cannot show which argument feeds which of
             // those two aspects.
             UIM43::stylePressedFeedback(widget, "BUTTONPANELKEYBOARD7NORMAL", "BUTTONPANELKEYBOARD7PRESSED",
                                         "BUTTONPANELKEYBOARD7PRESSED");
         },
         "stylePressedFeedback",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELKEYBOARD7NORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPANELKEYBOARD7PRESSED\" C0/M0 key 255,255,255 mode 0 fg "
          "none text1 none text2 none",
          "aspect 6 frame 1 fill none line none bg \"BUTTONPANELKEYBOARD7PRESSED\" C0/M0 key 255,255,255 mode 0 fg "
          "none text1 none text2 none"}},
        {"backspace",
         [](UIF::CUIFWidget* widget) {
             // The extra argument moves the pictures to the other layer: the lines read "bg none"
             // and carry the name after "fg", where the digit key, which leaves the argument out,
             // has it the other way round.
             UIM43::stylePressedFeedback(widget, "BUTTONPANELKEYBOARDBACKSPACENORMAL",
                                         "BUTTONPANELKEYBOARDBACKSPACEPRESSED", "BUTTONPANELKEYBOARDBACKSPACEPRESSED",
                                         UIM43::EPictureLayer::kForeground);
         },
         "stylePressedFeedback",
         {"aspect 0 frame 1 fill none line none bg none fg \"BUTTONPANELKEYBOARDBACKSPACENORMAL\" C0/M0 key "
          "255,255,255 mode 0 text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg none fg \"BUTTONPANELKEYBOARDBACKSPACEPRESSED\" C0/M0 key "
          "255,255,255 mode 0 text1 none text2 none",
          "aspect 6 frame 1 fill none line none bg none fg \"BUTTONPANELKEYBOARDBACKSPACEPRESSED\" C0/M0 key "
          "255,255,255 mode 0 text1 none text2 none"}},
        {"page indicator",
         [](UIF::CUIFWidget* widget) { UIM43::stylePageIndicator(widget, "1 / 2"); },
         "stylePageIndicator",
         {"aspect 0 frame 1 fill none line none bg none fg none text1 \"1 / 2\" C0/M0 ink 255,255,255,0 font 1 text2 "
          "none"}},
        {"thin frame",
         [](UIF::CUIFWidget* widget) { UIM43::styleNormalFrameThin(widget); },
         "styleNormalFrameThin",
         {"aspect 0 frame 2 fill none line none bg none fg none text1 none text2 none"}},
    };
    for (const SFamilyCase& one : cases) {
        SCOPED_TRACE(one.what);
        // A new button for each row, so that aspects set by an earlier style cannot show up in a
        // later description.
        UIF::CUIFActionButton key(0, 0, 50, 40);
        one.apply(&key);
        EXPECT_STREQ(key.lookName(), one.look);
        EXPECT_EQ(withoutVerdict(UIM43::describeAspects(&key)), one.aspects);
    }
}

TEST(MsgBoxLooks, aKeysLabelIsReferredTo_notCopied)
{
    // Static because the faces keep the pointer: a label must live at least as long as the button
    // that shows it.
    static const char kLabel[] = "Q";
    UIF::CUIFActionButton key(0, 0, 50, 40);
    UIM43::styleKeyboardKey(&key, kLabel);
    // EXPECT_EQ compares the two pointers, where EXPECT_STREQ would compare characters, so an
    // equal copy of "Q" would fail here.
    EXPECT_EQ(key.findVisualAspect(0)->findPrimaryText()->textProvider()->text(), kLabel);
    EXPECT_EQ(key.findVisualAspect(2)->findPrimaryText()->textProvider()->text(), kLabel);
}

TEST(MsgBoxLooks, aKeyWithoutALabel_getsNoTextProvider)
{
    // With a null label the normal and pressed faces still have their primary text, but that text
    // has no provider. Code that reads a key's label has to allow for this.
    UIF::CUIFActionButton key(0, 0, 50, 40);
    UIM43::styleKeyboardKey(&key, nullptr);
    for (const std::int32_t state : {0, 2}) {
        // ASSERT rather than EXPECT, because the next line dereferences the aspect.
        ASSERT_NE(key.findVisualAspect(state), nullptr) << state;
        EXPECT_EQ(key.findVisualAspect(state)->findPrimaryText()->textProvider(), nullptr) << state;
    }
}

TEST(MsgBoxLooks, theSingleLooks_areFoundByTheInspector)
{
    // No widget is passed: the inspector needs just the name, and puts a line with that name
    // before the aspects.
    const Lines lines = withoutVerdict(UIM43::describeLook("styleRootBackground"));
    EXPECT_EQ(lines, (Lines{"look styleRootBackground",
                            "aspect 0 frame 1 fill none line none bg \"SWGBACKGROUND\" C0/M0 key none mode 0 fg none "
                            "text1 none text2 model C0/M0 ink 0,0,0,0 font 5"}));
    for (const UIM43::SLook& look : UIM43::msgBoxLooks()) {
        // Comparing addresses proves that the lookup returns the table's own entry. It also keeps
        // names unique: of two entries sharing a name, at least one would fail.
        EXPECT_EQ(UIM43::findLook(look.name), &look) << look.name;
    }
}

class MsgBoxKeysOnScreen : public MsgBoxFixture {
protected:
    void SetUp() override
    {
        MsgBoxFixture::SetUp();
        m_pictures.install();
    }
    void TearDown() override
    {
        // The pictures stay installed until the base fixture has been torn down, the reverse of
        // the order in SetUp.
        MsgBoxFixture::TearDown();
        m_pictures.uninstall();
    }
    CCardPictures m_pictures;
};

TEST_F(MsgBoxKeysOnScreen, aDisabledLatinKeyShowsTheDisabledPlate_aTouchedKeyItsSelectedFace)
{
    // Each plate gets a flat colour of its own, so one corner pixel tells which was drawn:
    // 100,100,100 reads back as 0x646464 and 0,0,160 as 0x0000A0.
    m_pictures.streams["BUTTONPANELKEYBOARDNORMAL"] = uifwtest::solidPeg(50, 40, 200, 200, 200);
    m_pictures.streams["BUTTONPANELKEYBOARDDISABLED"] = uifwtest::solidPeg(50, 40, 100, 100, 100);
    m_pictures.streams["BUTTONPANELKEYBOARDPRESSED"] = uifwtest::solidPeg(50, 40, 0, 0, 160);
    auto* disabled = new UIF::CUIFActionButton(10, 10, 50, 40);
    UIM43::styleKeyboardKey(disabled, "A");
    // Disabling goes through the button's model, and the button then reports state 1, the number
    // of the derived disabled aspect.
    disabled->model()->setEnabled(false);
    auto* touched = new UIF::CUIFActionButton(100, 10, 50, 40);
    UIM43::styleKeyboardKey(touched, "B");
    m_below->add(disabled);
    m_below->add(touched);
    PegMessage down(PegMsg::kPointerDown);
    // The middle of the second key, which starts at 100,10 and measures 50 by 40. The first key
    // ends before x 60 and is not touched.
    down.point = PegPoint{125, 30};
    down.data = 1;
    m_queue.post(down);
    pump();
    EXPECT_EQ(disabled->stateNumber(), 1);
    EXPECT_EQ(touched->stateNumber(), 2);
    // The disabled plate with the label black on it; the selected face's
    // plate with the label white.
    EXPECT_EQ(m_screen.getPixel(10, 10) & 0xFFFFFF, 0x646464u);
    // Counts label pixels over the key's whole area. The plate is grey, so black can come only
    // from the label; the mask drops the top byte, which is not part of the colour.
    int black = 0;
    for (int y = 10; y < 50; ++y) {
        for (int x = 10; x < 60; ++x) {
            black += (m_screen.getPixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
        }
    }
    // A small lower bound instead of an exact count keeps the test independent of the glyph's
    // shape.
    EXPECT_GT(black, 5);
    EXPECT_EQ(m_screen.getPixel(100, 10) & 0xFFFFFF, 0x0000A0u);
    int white = 0;
    for (int y = 10; y < 50; ++y) {
        for (int x = 100; x < 150; ++x) {
            white += (m_screen.getPixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_GT(white, 5);
    // The release is delivered while the keys are still in place, so the touch is over before the
    // pressed key is deleted.
    PegMessage up(PegMsg::kPointerUp);
    up.point = down.point;
    m_queue.post(up);
    pump();
    // The test still owns the keys after `add`, so it takes them out first and then deletes them;
    // otherwise `m_below` would be left with dangling pointers.
    m_below->remove(disabled);
    m_below->remove(touched);
    delete disabled;
    delete touched;
}

}  // namespace
}  // namespace msgboxtest
