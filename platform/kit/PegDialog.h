// The kit's dialog window: a window with a client area of its own, shown over the others, and its modal execution.
#pragma once

#include "kit/PegThing.h"

// A dialog carries status bit `kStatusDialog`. Its client rectangle is kept
// apart from its rectangle: a modal dialog covers the whole screen (so no
// touch reaches the windows below) while its content stays where it was.
class PegDialog : public PegThing {
public:
    explicit PegDialog(const PegRect& rect = PegRect(), std::uint16_t id = 0);

    PegRect getClientRect() const override { return m_client; }
    void setClientRect(const PegRect& rect) { m_client = rect; }
    // Handles the close message (6): ends the modal execution with its data
    // word as the result.
    int message(const PegMessage& message) override;
    // Takes and dispatches the kit's messages until the dialog is closed;
    // answers the close message's data word (0 when the messages ran out
    // first). Runs on the kit's thread, inside a message handler or not.
    int execute();
    bool isExecuting() const override { return m_executing; }

private:
    PegRect m_client{};
    bool m_executing{false};
    bool m_closed{false};
    int m_result{0};
};
