// The root widget of a screen area's window: the stand-in picture until the area's generated builder exists, and the close that every screen area's window shares.
#pragma once

#include "UIF/CUIFColor.h"

class PegThing;

namespace UIM43 {

// Window thread only. Holds the root while it hangs in the kit's tree; the
// tree owns it.
class CUIWinRoot {
public:
    // The stand-in's size: the machine's screen.
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    // The stand-in's font index.
    static constexpr std::int32_t kFontIndex = 8;

    CUIWinRoot() = default;
    CUIWinRoot(const CUIWinRoot&) = delete;
    CUIWinRoot& operator=(const CUIWinRoot&) = delete;
    // Leaves the widget to the tree: the tree deletes what it holds.
    ~CUIWinRoot() = default;

    bool exists() const { return m_root != nullptr; }
    PegThing* root() const { return m_root; }
    // When the root exists, asks the presentation manager to redraw the
    // screen (kit message 14) and answers true.
    bool redrawIfBuilt();
    // Builds the stand-in on `parent` (none: nothing): a screen-sized panel
    // filled with `fill` and `name` centred in black.
    // Holds `root`, which a window's builder has put into the tree.
    void hold(PegThing* root) { m_root = root; }
    void buildStandIn(PegThing* parent, const char* name, const UIF::CUIFColor& fill);
    // Removes the root from the tree and destroys it, asks for the redraw and
    // forgets the root; nothing when there is none.
    void close();

private:
    PegThing* m_root{nullptr};
};

// Where the screen areas build their windows: the window manager's root
// widget, or the kit's presentation manager without a user-interface manager.
PegThing* screenRootWidget();

}  // namespace UIM43
