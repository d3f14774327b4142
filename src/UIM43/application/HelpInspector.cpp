/*
 * Reports the context help as lines of plain text. One entry point tells whether the help is
 * closed, still waiting for a choice or showing a page. The other two walk the tree below a given
 * root: one lists the widgets with a help page that a touch can reach, the other the distinct
 * pages themselves. Both walks append to a vector owned by their entry point, which closes it with
 * a count line. No state is kept between calls.
 */
#include "UIM43/application/HelpInspector.h"

#include "UIM43/application/CUIActionContextHelp.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFContextHelpDialog.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFWidget.h"

#include <cstdio>
#include <set>

namespace UIM43 {

namespace {

// A corner point lies this far inside the widget.
constexpr std::int16_t kCornerInset = 3;

// The backslash is escaped too, so one in the result always starts an escape: a newline becomes
// \x0A, a backslash \x5C.
std::string printable(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        // Where char is signed, byte 0xC3 would otherwise widen to a negative number and print as
        // FFFFFFC3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Depth first, an item's own text before its children's; a space goes only between non-empty
// pieces.
void collectTexts(const UIF::CUIFHTMLItem& item, std::string& texts)
{
    if (const auto* text = dynamic_cast<const UIF::CUIFHTMLPanel::CItemText*>(&item)) {
        if (!text->text().empty()) {
            texts += (texts.empty() ? "" : " ") + text->text();
        }
    }
    for (const std::unique_ptr<UIF::CUIFHTMLItem>& child : item.children()) {
        collectTexts(*child, texts);
    }
}

// `root` stays the same through the recursion, as the hit test and the origin of the coordinates
// need it; `thing` is the node being visited.
void collectTargets(PegThing* root, PegThing* thing, std::vector<std::string>& lines)
{
    if (UIF::CUIFWidget* widget = UIF::CUIFWidget::asWidget(thing)) {
        const char* const page = widget->helpPage();
        if (page != nullptr && *page != '\0') {
            const PegRect rect = thing->getRect();
            const std::int16_t inset = kCornerInset;
            // The centre comes first; the corners find a widget whose middle is covered by
            // another. Edges 10 and 49 give centre 29 and corners 13 and 46.
            const PegPoint points[] = {
                {static_cast<std::int16_t>((rect.left + rect.right) / 2),
                 static_cast<std::int16_t>((rect.top + rect.bottom) / 2)},
                {static_cast<std::int16_t>(rect.left + inset), static_cast<std::int16_t>(rect.top + inset)},
                {static_cast<std::int16_t>(rect.right - inset), static_cast<std::int16_t>(rect.top + inset)},
                {static_cast<std::int16_t>(rect.left + inset), static_cast<std::int16_t>(rect.bottom - inset)},
                {static_cast<std::int16_t>(rect.right - inset), static_cast<std::int16_t>(rect.bottom - inset)},
            };
            // In a very small widget an inset corner can fall outside: with edges 10 and 11, 10 +
            // 3 = 13 is rejected by the first test.
            for (const PegPoint& point : points) {
                // A point off the screen is out of a finger's reach.
                // While the help is open a touch chooses among the windows under its dialog.
                if (rect.contains(point) && root->getRect().contains(point) &&
                    UIF::CUIFContextHelpDialog::helpWidgetAt(root, point, UIF::CUIFContextHelpDialog::openDialog()) ==
                        widget) {
                    // In the screen's pixels: the root may lie inside the simulator's panel.
                    const PegRect screen = root->getRect();
                    const auto on = [&](int value, int origin) { return std::to_string(value - origin); };
                    // Both edges belong to the rectangle, hence the + 1: 10 to 49 is 40 wide.
                    lines.push_back("reach (" + on(point.x, screen.left) + "," + on(point.y, screen.top) + ") page " +
                                    printable(page) + " widget (" + on(rect.left, screen.left) + "," +
                                    on(rect.top, screen.top) + "," + std::to_string(rect.right - rect.left + 1) + "," +
                                    std::to_string(rect.bottom - rect.top + 1) + ")");
                    // The first point that hits is enough, so a widget gives one line at most.
                    break;
                }
            }
        }
    }
    // Children are visited even when their parent has no page or cannot be reached.
    for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
        collectTargets(root, child, lines);
    }
}

void collectKeys(PegThing* thing, std::set<std::string>& seen, std::vector<std::string>& lines)
{
    if (UIF::CUIFWidget* widget = UIF::CUIFWidget::asWidget(thing)) {
        const char* const page = widget->helpPage();
        // The set compares the text, not the pointer, so widgets sharing a page give one key, at
        // its first place in the walk.
        if (page != nullptr && *page != '\0' && seen.insert(page).second) {
            lines.push_back("key " + printable(page));
        }
    }
    if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
        for (std::size_t index = 0; index < deck->cardCount(); ++index) {
            if (UIF::CUIFWidget* card = deck->card(index)->widget()) {
                collectKeys(card, seen, lines);
            }
        }
        // The cards were walked through the deck's own list; going on to the children could visit
        // them again.
        return;
    }
    for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
        collectKeys(child, seen, lines);
    }
}

}  // namespace

std::vector<std::string> describeHelp()
{
    UIF::CUIFContextHelpDialog* const dialog = UIF::CUIFContextHelpDialog::openDialog();
    if (dialog == nullptr) {
        return {"help closed"};
    }
    // A dialog without this kind of window also counts as choosing, since the cast then gives
    // null.
    auto* window = dynamic_cast<CUIActionContextHelp::CWinContextHelp*>(dialog->help());
    if (window == nullptr || window->helpShownModel()->value() != 1.0f) {
        return {"help choosing"};
    }
    UIF::CUIFHTMLPanel* const panel = window->htmlPanel();
    std::string texts;
    if (panel != nullptr && panel->rootItem() != nullptr) {
        collectTexts(*panel->rootItem(), texts);
    }
    const std::string name = panel != nullptr ? panel->pageName() : std::string();
    return {"help page " + printable(name.empty() ? "-" : name) + " text " + (texts.empty() ? "-" : printable(texts))};
}

std::vector<std::string> describeHelpTargets(PegThing* root)
{
    std::vector<std::string> lines;
    if (root != nullptr) {
        for (PegThing* child = root->getFirstChild(); child != nullptr; child = child->getNext()) {
            // The help's own dialog is no part of the screen it explains.
            if (child != UIF::CUIFContextHelpDialog::openDialog()) {
                collectTargets(root, child, lines);
            }
        }
    }
    // The size is read before the line is added, so the count leaves out this line; a null root
    // gives "targets 0".
    lines.push_back("targets " + std::to_string(lines.size()));
    return lines;
}

// Unlike the target list, this walk includes the root itself.
std::vector<std::string> describeHelpKeys(PegThing* root)
{
    std::vector<std::string> lines;
    std::set<std::string> seen;
    if (root != nullptr) {
        collectKeys(root, seen, lines);
    }
    lines.push_back("keys " + std::to_string(lines.size()));
    return lines;
}

}  // namespace UIM43
