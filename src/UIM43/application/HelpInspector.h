// Lines that describe the context help as the user meets it: what the help shows now, and where on the shown screen a touch in help mode reaches each widget that names a help page.
#pragma once

#include <string>
#include <vector>

class PegThing;

namespace UIM43 {

// Window thread. One line:
//   help closed                         no help dialog is open;
//   help choosing                       the overlay waits for a touch;
//   help page <name> text <text|->      the page shown, with the texts its
//                                       help panel laid out ("-" while none).
// The texts are those drawn, joined by blanks; bytes outside printable
// ASCII are written \xHH.
std::vector<std::string> describeHelp();

// Window thread. For each widget under `root` that names a help page and
// that a touch can reach (it is the one whose page the help chooses at some
// point inside it: its centre, else a point near one of its corners), in
// the tree's order:
//   reach (x,y) page <page> widget (x,y,w,h)
// in the pixels of the screen (`root`'s top left is (0, 0)), then "targets <count>". Widgets that others
// cover wholly are left out.
std::vector<std::string> describeHelpTargets(PegThing* root);

// Window thread. Every help page a widget under `root` names (its own or its
// presentation model's), a card deck's cards all included, each once in the
// tree's order:
//   key <page>
// then "keys <count>".
std::vector<std::string> describeHelpKeys(PegThing* root);

}  // namespace UIM43
