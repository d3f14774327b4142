// Fuzz target: a help page from outside (a loose file or a member of a resource archive), parsed into its items,
// laid out at a few widths, drawn into a panel on a headless screen and tapped at a few places.

#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"
#include "support/CFuzzEnvironment.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// A headless kit with one panel to draw the pages into, made once.
struct SKit {
    SKit()
    {
        PegThing::setScreen(&screen);
        PegThing::setMessageQueue(&queue);
        PegThing::setPresentation(&root);
        panel = new UIF::CUIFPanel(0, 0, 480, 272);
        root.add(panel, false);
    }
    L32Screen screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue queue;
    PegPresentationManager root{PegRect(0, 0, 479, 271)};
    UIF::CUIFPanel* panel{nullptr};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    static SKit kit;
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    std::size_t length = page.size();
    std::unique_ptr<UIF::CUIFHTMLItem> item = UIF::CUIFHTMLPanel::parseItem(page, length);
    if (item == nullptr) {
        return 0;
    }
    for (const std::int32_t width : {480, 37, 0, -5}) {
        item->layout({0, 0}, width);
        item->bind();
        kit.screen.beginDraw();
        kit.screen.setClip(kit.panel->getClip());
        item->draw({0, 0}, *kit.panel);
        kit.screen.endDraw();
        for (const UIF::CUIFHTMLPen point :
             {UIF::CUIFHTMLPen{0, 0}, UIF::CUIFHTMLPen{5, 5}, UIF::CUIFHTMLPen{100, 40}}) {
            if (UIF::CUIFHTMLItem* hit = item->hitTest(point)) {
                hit->click(point);
                hit->drag(true, point, 3, 3);
            }
        }
    }
    return 0;
}
