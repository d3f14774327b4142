// Shows the message boxes other components ask for by message (`CMsgUICMessageBoxShow`, `CMsgUICMessageBoxClose`) or over the bus (message 36), and reports the answers.
#pragma once

#include "UICI/CMsgUICMessageBoxClose.h"
#include "UICI/CMsgUICMessageBoxResult.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UIF/CUIFKitCalls.h"

#include <cstdint>
#include <cstddef>
#include <list>
#include <string>

namespace UICUtil {

class IUIWinMsgBox;

// On the window thread. Requests are handled in arrival order: a Show that
// arrives while requests closed early are still on the list waits in the
// object's event queue (`evUICUtilMessageBoxShow`). A box is never opened
// inside a handler: its nested dialog loop would run under this object's
// locks (see `UIF::CUIFKitCalls`), so handlers post the box to the kit's
// loop, which opens it. The two answers have opposite senses:
// `CMsgUICMessageBoxResult`'s `Result` is 1 for confirmed, the bus answer
// (message 37) 0.
class CUIMsgBusMsgBox : public UICI::IUIReactiveAndMsgHandler,
                        public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver,
                        public UICI::CMsgUICMessageBoxClose::CMsgUICMessageBoxCloseReceiver,
                        public UICI::CMsgUICMessageBoxResult::CMsgUICMessageBoxResultSender {
public:
    // One request by message.
    struct SRecord {
        bool closed{false};
        // A close request already sent the box's one answer.
        bool answered{false};
        std::int32_t boxId{0};
        // The open box, none until its show has made it.
        IUIWinMsgBox* box{nullptr};
    };

    explicit CUIMsgBusMsgBox(OMThread* thread = nullptr);
    ~CUIMsgBusMsgBox() override;

    // Accepts bus message 36, then lets the token go.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    bool handleWhileReady(const OMEvent& event) override;

    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override;
    void onMsgUICMessageBoxClose(const UICI::CMsgUICMessageBoxClose& message) override;
    void onMsgUIMessageBox(const MSBI::CMsgUIMessageBox& message) override;
    // Shows the request's box unless it was closed before, answers it and
    // takes it off the list. Runs a dialog loop: called from the kit's loop.
    virtual void showPendingBox(const UICI::CMsgUICMessageBoxShow& message);

    // The box type a request's `BoxType` shows: 0 -> 9, 2 -> 1, 3 -> 2, 4 -> 10, others 0.
    static std::int32_t boxTypeOfRequest(std::int32_t requestType);

    const std::list<SRecord>& records() const { return m_records; }
    std::int32_t closedCount() const { return m_closedCount; }
    // Boxes handed to the kit's loop and not yet opened (or skipped).
    std::size_t waitingBoxCount() const { return m_kitCalls.pendingCount(); }
    // Boxes that may wait for the kit's loop; a request beyond them is
    // refused with one Warning line and answered as not confirmed (by
    // message: it ends as one closed early).
    static constexpr std::size_t kMaxWaitingBoxes = 16;

    const char* getName() const override { return "CUIMsgBusMsgBox"; }
    const char* getReactiveName() const override { return "CUIMsgBusMsgBox"; }

private:
    // Hands the request's box to the kit's loop (`showPendingBox` there).
    void postPendingBox(const UICI::CMsgUICMessageBoxShow& message);
    void showBusBox(std::int32_t boxType, const std::string& text, std::int32_t boxId);
    // False, with a Warning line, while `kMaxWaitingBoxes` boxes wait.
    bool roomForABox(std::int32_t boxId) const;
    static void sendOnBus(MSBI::IMsg* message);

    std::list<SRecord> m_records;
    std::int32_t m_closedCount{0};
    UIF::CUIFKitCalls m_kitCalls;
};

}  // namespace UICUtil
