// The window of the stitch-regulator screen area over its sub-application: one tree of the regulator's screens (screen, tutorial and view decks, the main view's frame), built once on entry and kept until the window closes.
#pragma once

#include "UIM43/CUISubAppWindow.h"

#include "UICSew/CUICSewWin.h"

#include <cstdint>

class PegThing;

namespace UIF {
class CUIFCardDeck;
class CUIFDefaultValueModel;
class CUIFPanel;
class CUIFValueModel;
}  // namespace UIF

namespace UIM43 {

class CUISubAppZRG;

// Window thread only.
class CUIWinZRG : public CUISubAppWindow<UICSew::CUICSewWin, CUISubAppZRG> {
public:
    // The models several views share, made again for each tree.
    enum EWindowModel : std::int32_t { kDisabled = 0, kIDialogOpen, kIDialogPage, kWindowModelCount };

    // The screen's size, and where the main view's regions go.
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    static constexpr std::int32_t kViewCount = 6;

    explicit CUIWinZRG(CUISubAppZRG* subApp);
    ~CUIWinZRG() override;

    // Builds the whole tree on `parent` (none: nothing) and adds its root
    // with drawing on, after the tree is complete; when it is built already,
    // only asks the presentation manager for the redraw.
    void build(PegThing* parent);
    void createWindow(PegThing* parent) { build(parent); }
    // Takes the tree off the screen and destroys it (nothing without one);
    // the window can be built again.
    void close() override;

    // Null before the first build; kept over a close until the next build.
    UIF::CUIFDefaultValueModel* windowModel(EWindowModel which) const { return m_models[which]; }
    // The decks of the tree (null when not built).
    UIF::CUIFCardDeck* screenDeck() const { return m_screenDeck; }
    UIF::CUIFCardDeck* tutorialDeck() const { return m_tutorialDeck; }
    UIF::CUIFCardDeck* viewDeck() const { return m_viewDeck; }
    // The sub-application's value model (0 entered, 1.0 not shown); a plain
    // model of the window's own while the sub-application has none.
    UIF::CUIFValueModel* appValueModel();
    // The sewing controller's tutorial model; a plain model of the window's
    // own while there is no controller.
    UIF::CUIFValueModel* tutorialModel();

private:
    void makeWindowModels();
    void configureSingleView();
    UIF::CUIFCardDeck* buildScreenDeck();
    UIF::CUIFPanel* buildMainView();

    UIF::CUIFDefaultValueModel* m_models[kWindowModelCount]{};
    UIF::CUIFDefaultValueModel* m_appStandIn{nullptr};
    UIF::CUIFDefaultValueModel* m_tutorialStandIn{nullptr};
    UIF::CUIFCardDeck* m_screenDeck{nullptr};
    UIF::CUIFCardDeck* m_tutorialDeck{nullptr};
    UIF::CUIFCardDeck* m_viewDeck{nullptr};
};

}  // namespace UIM43
