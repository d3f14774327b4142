// Lines that describe widgets' looks and widget trees, for scripts and tests that compare them with what a window should show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class PegThing;

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

// Window thread. One line per aspect of `widget`, in state order:
//   aspect <state> frame <word> fill <r,g,b,a|none> line <r,g,b,a|none>
//     bg <bitmap> fg <bitmap> text1 <text> text2 <text>
// bitmap: none | model <place> mode <m> | "<name>" <place> key <r,g,b|none>
//   mode <m> <held|missing> (held: the installed resources have the name);
// text: none | model <place> ink <r,g,b,a|none> font <f>
//   | "<fixed>" <place> ink ... font <f>;
// place: L|C|R<offset>/T|M|B<offset>, then " cut" when set. Bytes outside
// printable ASCII are written \xHH. The font is the index that names it
// (5 default, 1 small, 3 medium, 4 medium bold, 8 bold, 0 built-in).
std::vector<std::string> describeAspects(UIF::CUIFWidget* widget);

// A fresh panel given the look `name` (any generated window's or shared
// look, or a second name of one): "look <name>" ("look <name> = <record>"
// for a second name) and its aspect lines; a style function of the service
// window likewise ("look <name>"). An unknown name: the one line
// "Error: no look named <name>".
std::vector<std::string> describeLook(std::string_view name);

// The tree under `root`, root first, children in adding order (a card
// deck's cards in card order), each line indented by two blanks per depth:
//   <class> (x,y,w,h) look <name|-> name <name|-> help <key|-> value <user value>
//     <0x8000|-> id <object id> style 0x<style word>
//     [deck mode <paging mode> cards <count>] [hold <press mode>]
//     [step <step> set <value mode> wrap <0|1>]
// then the widget's aspect lines one level deeper. (x,y,w,h) is the
// rectangle in its parent. With the bindings, each widget's first line
// one level deeper names the classes of what it is bound to:
//   binds model <class|-> [param <id>] show <classes> hide <classes>
//     click <classes> press <classes> move <classes>
//     [selector <class|-> [param <id>] shows <card|none>] [text "<text>"]
// (classes with their namespaces, joined by ',', "-" for none; param: the
// parameter a parameter adapter stands for; a card deck adds its selector
// and the index of the card it shows; a model that gives a text adds the
// text it gives now). Null root:
// no lines.
enum class ETreeDetail { kLooks, kWithBindings };
std::vector<std::string> describeTree(PegThing* root, ETreeDetail detail = ETreeDetail::kLooks);

// The select-value actions among the click actions of the widgets under
// `root`, one line each, widgets in the tree's order (a deck's cards in card
// order):
//   <class> (x,y,w,h) in <place> click <position>/<count> select <value>
//     deck <place> (x,y,w,h) cards <count>
// <place> is the chain of card indices of the decks around the widget, from
// the root's outermost deck inwards, joined by '.' ("-" outside every deck);
// a deck's own place is that of its own widget (a deck that is a card counts
// that card). <position> counts from 1 among the widget's click actions. An
// action whose model is no deck's selector in the tree: "deck ?".
std::vector<std::string> describeSelectActions(PegThing* root);

// The paging actions among the click actions of the widgets under `root`
// (the controls bound to a card deck or a list), one line each, in the same
// order and notation:
//   <class> (x,y,w,h) in <place> click <position>/<count> pages <direction>
//     deck <place> (x,y,w,h) cards <count> <current|earlier>
//   ... pages <forward|back> list <place> (x,y,w,h) <current|earlier>
// <direction> is next or previous for a deck. "current": the control is
// the one its deck or list keeps for that direction (its enabled state
// follows the paging); "earlier": bound before it, it still pages. A deck
// or list gone: "deck ?" or "list ?".
std::vector<std::string> describePagingActions(PegThing* root);

}  // namespace UIM43
