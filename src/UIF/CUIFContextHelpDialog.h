// The transparent dialog of the context help: the next tap on the screen chooses the help page of the element
// under it, which the help window then shows.
#pragma once

#include "UIF/IUIFWinContextHelp.h"

#include "kit/PegDialog.h"

#include <memory>
#include <string>

namespace UIF {

class CUIFWidget;

// At most one is open. It draws nothing but its help window; a tap (while no page is chosen yet) finds the
// innermost widget with a help page under the point among the objects of the dialog's parent, or "w4724.htm".
// It closes itself when its help window leaves it.
class CUIFContextHelpDialog : public PegDialog {
public:
    // The page chosen when the tap finds no widget with a help page.
    static constexpr const char* kDefaultPage = "w4724.htm";

    // Takes over `help`, which is required; the dialog takes its window's rectangle.
    explicit CUIFContextHelpDialog(IUIFWinContextHelp* help);
    ~CUIFContextHelpDialog() override;

    int message(const PegMessage& message) override;
    void draw(const PegRect& invalid) override;
    PegThing* remove(PegThing* child, bool draw = true) override;
    // While its help window is in it, the help stays in front of a window added to its parent meanwhile (an area
    // opened by a panel key or a host): that window goes under it, seen through the overlay, and a tap chooses among
    // its widgets; the page shown stays until it is closed.
    bool holdsTheFront() const override { return m_window != nullptr; }
    // The overlay is see-through: what it covers stays shown.
    bool hidesWhatItCovers() const override { return false; }

    IUIFWinContextHelp* help() const { return m_help.get(); }
    // The help window while it is in the dialog.
    PegThing* window() const { return m_window; }
    // The open dialog, or null.
    static CUIFContextHelpDialog* openDialog() { return s_open; }
    // The page the last tap chose.
    static const std::string& chosenPage() { return s_chosenPage; }
    // The widget whose page a tap at `point` chooses among the objects of `parent`, those from `end` on left out
    // (at whichever level `end` lies; all when null): at each level the last object under the point, and of the
    // widgets with a help page entered so, the innermost. Null when none has one.
    static CUIFWidget* helpWidgetAt(PegThing* parent, PegPoint point, const PegThing* end);

private:
    void choosePage(PegPoint point);
    void closeItself();

    std::unique_ptr<IUIFWinContextHelp> m_help;
    PegThing* m_window{nullptr};

    friend bool showContextHelpDialog(CUIFContextHelpDialog* dialog, PegThing* parent);

    static CUIFContextHelpDialog* s_open;
    static std::string s_chosenPage;
};

// Opens `dialog` over `parent` (required), centred; answers true. When one is open already, that one's help
// window is destroyed (which closes it), `dialog` is deleted and the answer is false: the help action toggles.
bool showContextHelpDialog(CUIFContextHelpDialog* dialog, PegThing* parent);

}  // namespace UIF
