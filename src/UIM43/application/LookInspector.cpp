/*
 * Renders looks, widget trees and bound actions as lines of text. Small formatters turn one value
 * each into a word or two, aspectLine and widgetLine join them, and listTree walks a tree with
 * them recursively. The two action listings work in two passes instead: collectPlaced first
 * flattens the tree into a list with each widget's chain of cards, then the click actions are
 * matched against that list by pointer. Nothing is kept between calls, and the lines returned are
 * copies that outlive the widgets they describe.
 */
#include "UIM43/application/LookInspector.h"

#include "UIM43/shared/LookRecords.h"
#include "UIM43/service/ServiceStyles.h"

#include "UICI/CUIParameterCB.h"

#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace UIM43 {
namespace {

// States an aspect can serve (a clone copies the same range).
constexpr std::int32_t kLastState = 9;

// Quote and backslash are escaped along with the unprintable bytes, so a bare quote can only be
// the end of the string: a"b comes out as "a\x22b". The text must not be null; callers replace a
// null before they get here.
std::string quoted(const char* text)
{
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        // The byte is unsigned on purpose: where char is signed, 0xE4 would otherwise be widened
        // to a negative int and printed as \xFFFFFFE4 instead of \xE4.
        if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out + "\"";
}

// Modes 0, 1 and 2 index the letters. Horizontal mode 0 with offset 12 and vertical mode 1 with
// offset -3 give "L12/M-3"; a mode outside that range shows as '?' rather than reading past the
// array.
std::string place(const UIF::CUIFPlacement& placement)
{
    static constexpr char kAcross[] = "LCR";
    static constexpr char kDown[] = "TMB";
    auto letter = [](const char* letters, std::int32_t mode) { return mode >= 0 && mode <= 2 ? letters[mode] : '?'; };
    std::string out(1, letter(kAcross, placement.horizontalMode()));
    // The chain has to begin with a std::string: "/" plus a char on its own would be pointer
    // arithmetic, not joining.
    out += std::to_string(placement.horizontalOffset()) + "/" + letter(kDown, placement.verticalMode()) +
           std::to_string(placement.verticalOffset());
    if (placement.cuts()) {
        out += " cut";
    }
    return out;
}

// An unused colour reads "none", which keeps it apart from a black that is really set, such as
// "0,0,0,255".
std::string colour(const UIF::CUIFColor& colour)
{
    if (!colour.isUsed()) {
        return "none";
    }
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) + "," +
           std::to_string(colour.alpha());
}

// Fonts are compared by address, so this finds the index that gives the very same font object; a
// font that no index gives is "?".
std::string fontIndex(const PegFont* font)
{
    // Several indexes can give one font: the first of this order names it.
    static constexpr std::int32_t kOrder[] = {5, 1, 3, 4, 8, 0, 2, 6, 7};
    for (const std::int32_t index : kOrder) {
        if (UIF::fontByIndex(index) == font) {
            return std::to_string(index);
        }
    }
    return "?";
}

// Tells three sources apart: no provider of its own ("model"), a provider of another kind
// ("provider"), and a streamed one, which alone has a name, a transparent colour and a held or
// missing state.
std::string bitmap(const UIF::CUIFBitmapDescriptor* descriptor)
{
    if (descriptor == nullptr) {
        return "none";
    }
    const std::string mode = " mode " + std::to_string(descriptor->drawMode());
    UIF::IUIFBitmapProvider* provider = descriptor->provider();
    if (provider == nullptr) {
        return "model " + place(descriptor->placement()) + mode;
    }
    const auto* streamed = dynamic_cast<const UIF::CUIFStreamedBitmapProvider*>(provider);
    if (streamed == nullptr) {
        return "provider " + place(descriptor->placement()) + mode;
    }
    std::string key = "none";
    if (streamed->usesTransparentColor()) {
        // The colour is unpacked from the top byte of the low 24 bits down: 0xFF8000 gives
        // "255,128,0".
        const PegColor value = streamed->transparentColor();
        key = std::to_string((value >> 16) & 0xFF) + "," + std::to_string((value >> 8) & 0xFF) + "," +
              std::to_string(value & 0xFF);
    }
    UIF::IUIFBitmapStreamFactory* factory = UIF::bitmapStreamFactory();
    // Looked up at the time of the call, so the answer depends on the resources installed then.
    // Without a factory every streamed name is reported as missing.
    const bool held = factory != nullptr && factory->exists(streamed->name().c_str());
    return quoted(streamed->name().c_str()) + " " + place(descriptor->placement()) + " key " + key + mode +
           (held ? " held" : " missing");
}

std::string text(const UIF::CUIFTextDescriptor* descriptor)
{
    if (descriptor == nullptr) {
        return "none";
    }
    std::string source = "model";
    if (UIF::IUIFTextProvider* provider = descriptor->textProvider()) {
        // A provider that gives null is written as an empty quoted text, not as "model": the
        // descriptor does have a source of its own, it just has nothing to show.
        const char* fixed = provider->text();
        source = fixed != nullptr ? quoted(fixed) : std::string("\"\"");
    }
    return source + " " + place(descriptor->placement()) + " ink " + colour(descriptor->color()) + " font " +
           fontIndex(descriptor->font());
}

// The aspect must not be null, but its bitmaps and texts may be; bitmap() and text() write those
// as "none".
std::string aspectLine(UIF::CUIFVisualAspect* aspect)
{
    return "aspect " + std::to_string(aspect->stateNumber()) + " frame " + std::to_string(aspect->frameStyle()) +
           " fill " + colour(aspect->fillColor()) + " line " + colour(aspect->frameColor()) + " bg " +
           bitmap(aspect->findBackgroundBitmap()) + " fg " + bitmap(aspect->findForegroundBitmap()) + " text1 " +
           text(aspect->findPrimaryText()) + " text2 " + text(aspect->findSecondaryText());
}

// The class of the object `thing` points at, with its namespaces.
template <typename T> std::string qualifiedName(T* thing)
{
    // typeid looks at the object itself, so a polymorphic object gives its most derived class, not
    // T. A null pointer would throw std::bad_typeid here, hence the null checks in the callers.
    const char* mangled = typeid(*thing).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free and not
    // delete. When it fails, the mangled name is returned as it is.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled != nullptr ? demangled.get() : mangled;
}

// Keeps what follows the last "::", so "UIF::CUIFCardDeck" becomes "CUIFCardDeck". Binding lines
// use qualifiedName instead, where the namespace is wanted.
std::string className(PegThing* thing)
{
    const std::string name = qualifiedName(thing);
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// %g keeps six significant digits and drops trailing zeros: 1.0 gives "1", 0.25 gives "0.25", and
// 1234567 gives "1.23457e+06".
std::string number(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string widgetLine(PegThing* thing)
{
    PegRect rect = thing->getRect();
    // Shifts the rectangle to the parent's client area: left 110 in a client area starting at 100
    // becomes 10. The root of a window without a parent keeps its own coordinates.
    if (const PegThing* parent = thing->getParent()) {
        const PegRect client = parent->getClientRect();
        rect.left = static_cast<std::int16_t>(rect.left - client.left);
        rect.right = static_cast<std::int16_t>(rect.right - client.left);
        rect.top = static_cast<std::int16_t>(rect.top - client.top);
        rect.bottom = static_cast<std::int16_t>(rect.bottom - client.top);
    }
    std::string line = className(thing);
    auto* widget = UIF::CUIFWidget::asWidget(thing);
    if (widget != nullptr) {
        line += " (" + std::to_string(widget->position().x) + "," + std::to_string(widget->position().y) + "," +
                std::to_string(widget->width()) + "," + std::to_string(widget->height()) + ")";
    } else {
        // Both edges belong to the rectangle, hence the + 1: left 10 and right 49 are 40 pixels
        // wide.
        line += " (" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                std::to_string(rect.right - rect.left + 1) + "," + std::to_string(rect.bottom - rect.top + 1) + ")";
    }
    // Only null becomes "-"; an empty string stays empty, so the two can be told apart in the
    // line.
    auto orDash = [](const char* text) { return text != nullptr ? std::string(text) : std::string("-"); };
    if (widget != nullptr) {
        line += " look " + orDash(widget->lookName()) + " name " + orDash(widget->name()) + " help " +
                orDash(widget->helpPage()) + " value " + number(widget->userValue());
    }
    // With 32-bit values the longest result is 7 + 4 + 10 + 7 + 10 = 38 characters and the
    // terminator, which fits. Check this sum again when the format grows.
    char words[48];
    std::snprintf(words, sizeof words, " %s id %u style 0x%04X",
                  (thing->getStatus() & PegThing::kStatusOrdered) != 0 ? "0x8000" : "-",
                  static_cast<unsigned>(thing->getId()), static_cast<unsigned>(thing->getStyle()));
    line += words;
    // The three tests are independent, not alternatives: a thing that matches several of these
    // classes gets each part, in this fixed order.
    if (const auto* deck = dynamic_cast<const UIF::CUIFCardDeck*>(thing)) {
        line += " deck mode " + std::to_string(deck->pagingMode()) + " cards " + std::to_string(deck->cardCount());
    }
    if (const auto* clickable = dynamic_cast<const UIF::CUIFClickable*>(thing)) {
        line += " hold " + std::to_string(clickable->pressMode());
    }
    if (const auto* button = dynamic_cast<const UIF::CUIFValueButton*>(thing)) {
        line += " step " + number(button->step()) + " set " + std::to_string(button->mode()) + " wrap " +
                (button->wrapsAround() ? "1" : "0");
    }
    return line;
}

// The classes of `actions` (with their namespaces) joined by ',', "-" for none.
template <typename Action> std::string actionKinds(const std::vector<Action*>& actions)
{
    std::string kinds;
    for (Action* action : actions) {
        // A null entry is written as "null" because qualifiedName would dereference it; it still
        // takes its place in the list, so positions stay right.
        kinds += (kinds.empty() ? "" : ",") + (action != nullptr ? qualifiedName(action) : std::string("null"));
    }
    return kinds.empty() ? std::string("-") : kinds;
}

// " param <id>" when `model` is a parameter's adapter, else nothing.
std::string parameterOf(const UIF::CUIFPresentationModel* model)
{
    // A dynamic_cast of null gives null, so callers may pass a missing model or selector without a
    // check and get an empty string.
    const auto* adapter = dynamic_cast<const UICI::CUIParameterCB*>(model);
    return adapter != nullptr ? " param " + std::to_string(adapter->parameterId()) : std::string();
}

std::string bindingLine(UIF::CUIFWidget* widget)
{
    UIF::CUIFPresentationModel* const model = widget->model();
    std::string line = "binds model " + (model != nullptr ? qualifiedName(model) : std::string("-")) +
                       parameterOf(model) + " show " + actionKinds(widget->showActions()) + " hide " +
                       actionKinds(widget->hideActions()) + " click " + actionKinds(widget->clickActions()) +
                       " press " + actionKinds(widget->pressPositionActions()) + " move " +
                       actionKinds(widget->pointerMoveActions());
    if (const auto* deck = dynamic_cast<const UIF::CUIFCardDeck*>(widget)) {
        UIF::CUIFValueModel* const selector = deck->selector();
        line += " selector " + (selector != nullptr ? qualifiedName(selector) : std::string("-")) +
                parameterOf(selector) + " shows ";
        // The shown card is found by comparing each card with the deck's current one; an empty
        // deck, or one whose current card is not among its cards, stays at "none".
        std::string shown = "none";
        for (std::size_t index = 0; index < deck->cardCount(); ++index) {
            if (deck->card(index) == deck->currentCard()) {
                shown = std::to_string(index);
            }
        }
        line += shown;
    }
    UIF::IUIFTextProvider* const provider = model != nullptr ? model->textProvider() : nullptr;
    if (provider != nullptr) {
        // The reference is held while the text is read, and the text is copied into the line
        // before the release, after which the pointer must not be used.
        provider->retain();
        const char* const text = provider->text();
        if (text != nullptr) {
            line += std::string(" text \"") + text + "\"";
        }
        provider->release();
    }
    return line;
}

// Adds the line of `thing`, then its details one level deeper, then what lies below it. At depth 2
// the line is indented by four blanks and its aspects by six. `thing` must not be null.
void listTree(PegThing* thing, std::size_t depth, bool bindings, std::vector<std::string>& lines)
{
    const std::string indent(depth * 2, ' ');
    lines.push_back(indent + widgetLine(thing));
    auto* widget = UIF::CUIFWidget::asWidget(thing);
    if (widget != nullptr) {
        if (bindings) {
            lines.push_back(indent + "  " + bindingLine(widget));
        }
        for (const std::string& line : describeAspects(widget)) {
            lines.push_back(indent + "  " + line);
        }
    }
    // A deck is walked through its cards instead of its child list, so cards that are not shown
    // are listed too. The return keeps the child walk below from running as well, which could list
    // a shown card twice.
    if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
        for (std::size_t index = 0; index < deck->cardCount(); ++index) {
            if (UIF::CUIFWidget* card = deck->card(index)->widget()) {
                listTree(card, depth + 1, bindings, lines);
            }
        }
        return;
    }
    for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
        listTree(child, depth + 1, bindings, lines);
    }
}

// A widget with the chain of deck cards it lies in.
struct SPlaced {
    // Not owned; valid as long as the tree is not changed.
    UIF::CUIFWidget* widget;
    // For example "2.0": card 0 of an inner deck that lies in card 2 of an outer one.
    std::string place;
};

// Appends the widgets in tree order, a deck before its cards, so the deck's entry has the place
// around it and not one of its own cards. A thing that is no widget gets no entry, but its
// children are still visited.
void collectPlaced(PegThing* thing, const std::string& place, std::vector<SPlaced>& placed)
{
    if (auto* widget = UIF::CUIFWidget::asWidget(thing)) {
        // The dash is put in only for the stored entry; the recursion carries the empty string on,
        // or the first card would read "-.0" instead of "0".
        placed.push_back({widget, place.empty() ? std::string("-") : place});
    }
    if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
        for (std::size_t index = 0; index < deck->cardCount(); ++index) {
            if (UIF::CUIFWidget* card = deck->card(index)->widget()) {
                // With place "2" and index 0 the card's place is "2.0"; at the outermost deck no
                // dot is written.
                collectPlaced(card, place + (place.empty() ? "" : ".") + std::to_string(index), placed);
            }
        }
        return;
    }
    for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
        collectPlaced(child, place, placed);
    }
}

std::string rectText(UIF::CUIFWidget* widget)
{
    return "(" + std::to_string(widget->position().x) + "," + std::to_string(widget->position().y) + "," +
           std::to_string(widget->width()) + "," + std::to_string(widget->height()) + ")";
}

}  // namespace

std::vector<std::string> describeSelectActions(PegThing* root)
{
    std::vector<std::string> lines;
    if (root == nullptr) {
        return lines;
    }
    std::vector<SPlaced> placed;
    // The whole tree is collected before any action is looked at, because a button can come
    // earlier in the tree than the deck it selects in.
    collectPlaced(root, "", placed);
    // A deck belongs to an action when both use the same model object. If several decks share a
    // selector, the first in tree order is named.
    const auto deckOf = [&placed](const UIF::CUIFValueModel* model) -> std::string {
        for (const SPlaced& entry : placed) {
            auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(entry.widget);
            if (deck != nullptr && deck->selector() == model) {
                return entry.place + " " + rectText(deck) + " cards " + std::to_string(deck->cardCount());
            }
        }
        return "?";
    };
    for (const SPlaced& entry : placed) {
        const std::vector<UIF::IUIFActionCB*>& actions = entry.widget->clickActions();
        for (std::size_t index = 0; index < actions.size(); ++index) {
            // Other kinds of action, and null entries, fail the cast and give no line, but they
            // still count: a select action second of three reads "2/3".
            const auto* select = dynamic_cast<const UIF::CUIFActionSelectValue*>(actions[index]);
            if (select == nullptr) {
                continue;
            }
            lines.push_back(className(entry.widget) + " " + rectText(entry.widget) + " in " + entry.place + " click " +
                            std::to_string(index + 1) + "/" + std::to_string(actions.size()) + " select " +
                            number(select->value()) + " deck " + deckOf(select->model()));
        }
    }
    return lines;
}

std::vector<std::string> describePagingActions(PegThing* root)
{
    std::vector<std::string> lines;
    if (root == nullptr) {
        return lines;
    }
    std::vector<SPlaced> placed;
    collectPlaced(root, "", placed);
    // Compares addresses without dereferencing `widget`. The pointer returned leads into `placed`,
    // which must therefore not grow any more.
    const auto placeOf = [&placed](const UIF::CUIFWidget* widget) -> const SPlaced* {
        for (const SPlaced& entry : placed) {
            if (entry.widget == widget) {
                return &entry;
            }
        }
        return nullptr;
    };
    for (const SPlaced& entry : placed) {
        const std::vector<UIF::IUIFActionCB*>& actions = entry.widget->clickActions();
        for (std::size_t index = 0; index < actions.size(); ++index) {
            std::string what;
            if (const auto* page = dynamic_cast<const UIF::CUIFCardDeck::CScrollItem*>(actions[index])) {
                const bool next = page->direction() == UIF::CUIFCardDeck::CScrollItem::kNext;
                what = std::string(next ? "next" : "previous") + " deck ";
                const SPlaced* deck = placeOf(page->deck());
                // Has to come before the deck is used: a null deck is never in `placed`, so it
                // ends here as "?", as does a deck outside the tree under `root`.
                if (deck == nullptr) {
                    what += "?";
                } else {
                    // The deck keeps one control per direction. If that is not the widget at hand,
                    // another control holds the role and this one is "earlier"; the list branch
                    // below works the same way.
                    const UIF::CUIFWidget* current =
                        next ? page->deck()->nextControl() : page->deck()->previousControl();
                    what += deck->place + " " + rectText(deck->widget) + " cards " +
                            std::to_string(page->deck()->cardCount()) +
                            (current == entry.widget ? " current" : " earlier");
                }
            } else if (const auto* step = dynamic_cast<const UIF::CUIFList::CScrollItem*>(actions[index])) {
                const bool forward = step->direction() == UIF::CUIFList::CScrollItem::kForward;
                what = std::string(forward ? "forward" : "back") + " list ";
                const SPlaced* list = placeOf(step->list());
                if (list == nullptr) {
                    what += "?";
                } else {
                    const UIF::CUIFWidget* current =
                        forward ? step->list()->forwardControl() : step->list()->backControl();
                    what += list->place + " " + rectText(list->widget) +
                            (current == entry.widget ? " current" : " earlier");
                }
            } else {
                continue;
            }
            lines.push_back(className(entry.widget) + " " + rectText(entry.widget) + " in " + entry.place + " click " +
                            std::to_string(index + 1) + "/" + std::to_string(actions.size()) + " pages " + what);
        }
    }
    return lines;
}

// States without an aspect are skipped, not written as empty lines, so the state numbers can have
// gaps. Null gives no lines.
std::vector<std::string> describeAspects(UIF::CUIFWidget* widget)
{
    std::vector<std::string> lines;
    if (widget == nullptr) {
        return lines;
    }
    for (std::int32_t state = 0; state <= kLastState; ++state) {
        if (UIF::CUIFVisualAspect* aspect = widget->findVisualAspect(state)) {
            lines.push_back(aspectLine(aspect));
        }
    }
    return lines;
}

std::vector<std::string> describeLook(std::string_view name)
{
    // The panel just carries the look so that its aspects can be read back; its size does not
    // appear in the lines. It is destroyed on return.
    auto panel = std::make_unique<UIF::CUIFPanel>(0, 0, 10, 10);
    std::string head = "look " + std::string(name);
    // Looks from findLook come first, so a name known to both lookups is never taken from the
    // service styles.
    if (const SLook* look = findLook(name)) {
        applyLook(panel.get(), *look);
        // findLook also accepts second names; a record whose own name differs from the one asked
        // for shows that, and the head names both.
        if (name != look->name) {
            head += " = " + std::string(look->name);
        }
    } else if (const ServiceStyleFunction style = findServiceStyle(name)) {
        // The service window's looks are style functions of their own.
        style(panel.get());
    } else {
        return {"Error: no look named " + std::string(name)};
    }
    std::vector<std::string> lines{std::move(head)};
    for (std::string& line : describeAspects(panel.get())) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> describeTree(PegThing* root, ETreeDetail detail)
{
    std::vector<std::string> lines;
    if (root != nullptr) {
        listTree(root, 0, detail == ETreeDetail::kWithBindings, lines);
    }
    return lines;
}

}  // namespace UIM43
