// Puts one widget tree on the screen as a kit dialog, modal or modeless, hiding the windows it covers until it goes.
#pragma once

#include "UIF/CUIFWidget.h"

#include "kit/PegDialog.h"

#include <cstdint>

namespace UIF {

// The dialog closes itself when its widget leaves it: a modeless one is
// destroyed through the kit, a modal one ends its execution (its owner then
// destroys it). The front of a parent is its last child: a dialog hides the
// parent's shown children unless the front one carries
// `kStatusKeepsWindows`, and when it goes from the front it shows the hidden
// ones again, from the front down to the next dialog.
class CUIFDialog : public PegDialog {
public:
    // `widget` is required; the dialog takes its rectangle.
    explicit CUIFDialog(CUIFWidget* widget);

    // Modeless, centred in the parent's client area. With a screen area set,
    // a dialog for the presentation manager goes into the screen area instead.
    void show(PegThing* parent);
    // `show`, then the dialog covers the whole screen (the screen area when
    // one is set) while the kit's modal execution runs; answers its result.
    int runModal(PegThing* parent);

    // The widget that is the machine's screen when the window shows more
    // than that screen (null: the whole window is the screen). Pop-ups are
    // centred on it and hide only what lies inside it. Not owned.
    static void setScreenArea(PegThing* area) { s_screenArea = area; }
    static PegThing* screenArea() { return s_screenArea; }

    PegThing* remove(PegThing* child, bool draw = true) override;
    int message(const PegMessage& message) override;
    // A modal dialog holds the front while it runs, a modeless one (a pop-up
    // that closes by itself or by its own buttons, not because a window was
    // built behind it) while its widget is in it.
    bool holdsTheFront() const override { return m_modal != 0 ? isExecuting() : m_widget != nullptr; }

    CUIFWidget* widget() const { return m_widget; }
    bool isModal() const { return m_modal != 0; }

    // The dialog `leaving` went from the front of `parent`: the parent's other hidden children are shown again,
    // from the front down to the next dialog, and the screen is redrawn.
    static void showCoveredWindows(PegThing* parent, const PegThing* leaving);

private:
    // Marks the hiding of the windows a dialog covers.
    struct CCovering {
        CCovering() { ++s_covering; }
        ~CCovering() { --s_covering; }
        CCovering(const CCovering&) = delete;
        CCovering& operator=(const CCovering&) = delete;
    };

    void moveTo(const PegRect& rect);

    std::uint8_t m_modal{0};
    CUIFWidget* m_widget{nullptr};

    static int s_covering;
    static PegThing* s_screenArea;
};

}  // namespace UIF
