// The window of the embroidery screen area over its sub-application; until its generated builder comes, `createWindow` shows the area's stand-in.
#pragma once

#include "UIM43/CUISubAppWindow.h"

#include "UICEby/CUICEbyWinMain.h"

class PegThing;

namespace UIM43 {

class CUISubAppEmbroidery;

class CUIWinEmbroidery : public CUISubAppWindow<UICEby::CUICEbyWinMain, CUISubAppEmbroidery> {
public:
    explicit CUIWinEmbroidery(CUISubAppEmbroidery* subApp);

    // Builds the window on `parent`; when it is built already, only asks
    // for the redraw.
    void createWindow(PegThing* parent);
    // The embroidery window closes by its own operation, which does what
    // the shared close does.
    void close() override;
};

}  // namespace UIM43
