// The main shaft entered or left a named position window; only receivers registered for that window handle it.
#pragma once

#include "UMSI/CMsgUMSPositionRegisterWindow.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "MSGI/IMsgReceiverList.h"
#include "MSGI/MessageClass.h"
#include "BTI/CMutex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace UMSI {

class CMsgUMSPositionWindowReached : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSPositionWindowReachedSender : public MSGI::IMsgSender {
    public:
        CMsgUMSPositionWindowReachedSender() : IMsgSender(&getClassChannel()) {}
        // `client` is the identity the window was registered with (null: the
        // window is found by its name); `target` limits the send to one receiver.
        std::uint32_t sendMsgUMSPositionWindowReached(const std::string& windowName, bool inWindow,
                                                      std::int32_t direction, std::int32_t windowTimeUs,
                                                      const void* client = nullptr,
                                                      MSGI::IMsgReceiver* target = nullptr);
    };

    // Handles the reports of the windows it registered for, on its thread; a
    // report taken more than 10 ms after its send is an Info line on "UMSI".
    class CMsgUMSPositionWindowReachedReceiver
        : public MSGI::IMsgReceiver,
          public CMsgUMSPositionSetMinWindowTime::CMsgUMSPositionSetMinWindowTimeSender {
    public:
        CMsgUMSPositionWindowReachedReceiver() : IMsgReceiver(&getClassChannel()) {}
        // Unregisters every window.
        ~CMsgUMSPositionWindowReachedReceiver() override;

        void receive(const MSGI::IMessage& message) override;
        virtual void onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& message) = 0;

        // Registers for `windowName` at the window manager (again is allowed);
        // a minimum time other than 0 is also sent to the main drive.
        void registerWindow(const std::string& windowName, std::int32_t minWindowTimeUs);
        // The empty name stands for every window.
        void unregisterWindow(const std::string& windowName);
        bool isRegistered(const std::string& windowName) const;
        // Sends the minimal window time with UseBrake true.
        void setMinWindowTime(const std::string& windowName, std::uint32_t minTimeUs);
    };

    // The process-wide receivers of every window by name. The first receiver
    // of a window registers it at the main drive, the last one to leave
    // unregisters it; a later receiver gets the window's last state replayed
    // to it alone; a notification reaches only its window's receivers.
    class CWindowManager : public CMsgUMSPositionRegisterWindow::CMsgUMSPositionRegisterWindowSender {
    public:
        // One per window name ever registered, never removed; its address is
        // the client identity that travels to the drive and back.
        class CWindow2ReceiverList : public CMsgUMSPositionWindowReachedSender {
        public:
            explicit CWindow2ReceiverList(std::string name) : m_name(std::move(name)) {}

            std::int32_t m_lastDirection{0};
            bool m_lastInWindow{false};
            bool m_valid{false};
            std::string m_name;
            std::int32_t m_lastWindowTimeUs{0};
            MSGI::IMsgReceiverList m_receivers;
        };

        static CWindowManager& getInstance();

        void registerReceiver(const std::string& name, MSGI::IMsgReceiver* receiver);
        // The empty name: out of every window.
        void unregisterReceiver(const std::string& name, MSGI::IMsgReceiver* receiver);
        bool isRegistered(const std::string& name, const MSGI::IMsgReceiver* receiver);
        // The delivery of every notification: false when its window has no
        // entry. Notifications that pile up (more in use than receivers on the
        // channel: a receiver's thread is late, as on a loaded computer) are
        // delivered all the same, so that no crossing of the shaft is lost; the
        // first of such a backlog is a Warning line on "UMSI" with the dump of
        // the pending ones, once until the backlog has gone again.
        bool deliverWindowReached(const CMsgUMSPositionWindowReached& message, MSGI::IMsgReceiver* target);

    private:
        CWindowManager() = default;

        BTI::CMutex m_lock;
        std::map<std::string, std::unique_ptr<CWindow2ReceiverList>> m_entries;
        // A backlog has been told (guarded by m_lock).
        bool m_backlogTold{false};
    };

    CMsgUMSPositionWindowReached();
    ~CMsgUMSPositionWindowReached() override;
    CMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached&) = delete;
    CMsgUMSPositionWindowReached& operator=(const CMsgUMSPositionWindowReached&) = delete;

    // "WindowName", "InWindow", "Direction", "WindowTimeUs", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSPositionWindowReachedReceiver&>(receiver).onMsgUMSPositionWindowReached(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
    // The send line, then at Info the pending notifications.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    const std::string& getWindowName() const { return m_windowName; }
    bool getInWindow() const { return m_inWindow; }
    std::int32_t getDirection() const { return m_direction; }
    // Negative when no time was measured.
    std::int32_t getWindowTimeUs() const { return m_windowTimeUs; }
    // The window's entry in the window manager; null in a replay or a
    // message made by name.
    const void* getClient() const { return m_client; }

    // "Pending Messages: " and one line per notification sent and still in
    // use, at `level`.
    static void dumpPending(const TCSI::CTraceChannel& traceChannel, std::int32_t level);

private:
    // Enters the notification in the list below when it is sent: from then
    // on its fields stay as they are, so the dump may read them on any thread.
    void enterLive() const;

    // The notifications sent and in use, newest first (under the list's lock).
    static const CMsgUMSPositionWindowReached* s_liveFirst;
    mutable const CMsgUMSPositionWindowReached* m_livePrevious{nullptr};
    mutable const CMsgUMSPositionWindowReached* m_liveNext{nullptr};
    mutable bool m_live{false};

    const void* m_client{nullptr};
    std::string m_windowName;
    bool m_inWindow{false};
    std::int32_t m_direction{1};
    std::int32_t m_windowTimeUs{-1};
};

}  // namespace UMSI
