// The sewing window's looks seen through the look inspector: the edge cases of its derived and held states, texts
// that are never drawn, cut placements, and one key colour per picture name within the window.
#include "LooksFixture.h"

#include "UIM43/application/LookInspector.h"
#include "UIM43/shared/LookRecords.h"

#include <map>
#include <string>
#include <vector>

namespace lookstest {
namespace {

using Lines = std::vector<std::string>;
using namespace UIM43;

using SewingLooks = LooksFixture;

TEST_F(SewingLooks, edgeCases_showTheirStatesLineByLine)
{
    struct SCase {
        const char* name;
        Lines lines;
    };
    const SCase cases[] = {
        // Disabled: only the plate is replaced (undimmed, black key); the model's picture stays, dimmed, and the
        // model's text stays as in the normal state.
        {"sewStyle044",
         {"look sewStyle044",
          "aspect 0 frame 1 fill none line none bg \"BUTTONPATTERNPERSONALCOMBIDIMMED\" C0/M0 key 255,255,255 mode 0 "
          "fg model L40/M0 mode 0 text1 none text2 model L17/T12 ink 0,0,0,0 font 1",
          "aspect 1 frame 1 fill none line none bg \"BUTTONPATTERNPERSONALCOMBIDISABLED\" C0/M0 key 0,0,0 mode 0 "
          "fg model L40/M0 mode 2 text1 none text2 model L17/T12 ink 0,0,0,0 font 1",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPATTERNPERSONALCOMBISEL\" C0/M0 key 255,255,255 mode 0 "
          "fg model L40/M0 mode 0 text1 none text2 model L17/T12 ink 0,0,0,0 font 1"}},
        // A toggle-bar key: disabled, its plate is set again (undimmed) and its icon changes.
        {"sewStyle443",
         {"look sewStyle443",
          "aspect 0 frame 1 fill none line none bg \"BUTTONIDIALOGTOGGLEBARBOTTOMNORMAL\" C0/M0 key 255,255,255 mode 0 "
          "fg \"ICON_06_016_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
          "aspect 1 frame 1 fill none line none bg \"BUTTONIDIALOGTOGGLEBARBOTTOMNORMAL\" C0/M0 key 255,255,255 mode 0 "
          "fg \"ICON_06_016_01DISABLED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGTOGGLEBARBOTTOMPRESSED\" C0/M0 key 255,255,255 mode "
          "0 fg \"ICON_06_016_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
          "aspect 6 frame 1 fill none line none bg \"BUTTONIDIALOGTOGGLEBARBOTTOMPRESSED\" C0/M0 key 255,255,255 mode "
          "0 fg \"ICON_06_016_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
        // The pressed picture only while held down: selected keeps the normal one.
        {"sewStyle011",
         {"look sewStyle011",
          "aspect 0 frame 1 fill none line none bg \"BUTTONPANELCLOSENORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPANELCLOSENORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 none text2 none",
          "aspect 6 frame 1 fill none line none bg \"BUTTONPANELCLOSEPRESSED\" C0/M0 key 255,255,255 mode 0 fg none "
          "text1 none text2 none"}},
        // A fixed text without ink (never drawn), its trailing blank kept; the panel 400 px from the left.
        {"sewStyle017",
         {"look sewStyle017",
          "aspect 0 frame 1 fill none line none bg \"PANELIDIALOGNORMAL\" L400/M0 key 255,255,255 mode 0 fg none "
          "text1 \"Note: PanelIDialogNormal.png wird hier schon versteckt geladen \" C0/M0 ink none font 5 text2 "
          "none"}},
        // "%" cut off the right edge, the value right-aligned left of it; selected, the bar and centred texts.
        {"sewStyle040",
         {"look sewStyle040",
          "aspect 0 frame 1 fill none line none bg none fg none text1 \"%\" R30/M0 cut ink 0,0,0,0 font 1 text2 "
          "model R3/M0 ink 0,0,0,0 font 1",
          "aspect 2 frame 1 fill none line none bg none fg \"PROGRESSBARDISKSPACE\" L0/M0 key 255,255,255 mode 0 "
          "text1 \"%\" C0/M0 ink 0,0,0,0 font 5 text2 model L6/M0 ink 255,255,255,0 font 3"}},
        // A pressed-flag look of the frame word only: nothing of the normal state's symbol.
        {"sewStyle271",
         {"look sewStyle271",
          "aspect 0 frame 1 fill none line none bg none fg \"ICONSTATUSBARICONSBOBBINALTERNATE\" L0/T0 key "
          "255,255,255 mode 0 text1 none text2 none",
          "aspect 4 frame 1 fill none line none bg none fg none text1 none text2 none"}},
        // No key colour set for this name by this look.
        {"sewStyle140",
         {"look sewStyle140",
          "aspect 0 frame 2 fill none line none bg none fg \"BUTTONSANDCONTROLS\" C0/M0 key none mode 0 text1 none "
          "text2 none"}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(withoutVerdict(describeLook(c.name)), c.lines) << c.name;
    }
}

TEST_F(SewingLooks, everyPictureName_hasOneKeyColourWithinTheWindow)
{
    struct SKeyed {
        std::string key;
        std::string look;
    };
    std::map<std::string, SKeyed> keys;
    std::size_t named = 0;
    for (const SLook& look : sewingLooks()) {
        for (const SLookClause& clause : look.clauses) {
            for (const SLookBitmap* bitmap : {&clause.background, &clause.foreground}) {
                if (bitmap->kind != SLookBitmap::EKind::kNamed || bitmap->key.kind == SLookKey::EKind::kNone) {
                    continue;
                }
                ++named;
                const SLookRgb& rgb = bitmap->key.rgb;
                const std::string key =
                    std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," + std::to_string(rgb.blue);
                const auto [it, inserted] = keys.try_emplace(bitmap->name, SKeyed{key, look.name});
                EXPECT_EQ(it->second.key, key) << bitmap->name << " keyed " << it->second.key << " by "
                                               << it->second.look << ", " << key << " by " << look.name;
            }
        }
    }
    EXPECT_GT(named, 400u);
}

}  // namespace
}  // namespace lookstest
