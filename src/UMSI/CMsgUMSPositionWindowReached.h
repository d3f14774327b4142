// The main shaft entered or left a named position window; only receivers registered for that window handle it.
#pragma once

#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

namespace UMSI {

class CMsgUMSPositionWindowReached : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSPositionWindowReachedSender : public MSGI::IMsgSender {
    public:
        CMsgUMSPositionWindowReachedSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSPositionWindowReached(const std::string& windowName, bool inWindow,
                                                      std::int32_t direction, std::int32_t windowTimeUs);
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

        // Registers for `windowName` (again is allowed); a minimum time other
        // than 0 is also sent to the main drive.
        void registerWindow(const std::string& windowName, std::int32_t minWindowTimeUs);
        void unregisterWindow(const std::string& windowName);
        bool isRegistered(const std::string& windowName) const;

    private:
        mutable std::mutex m_lock;
        std::set<std::string> m_windows;
    };

    CMsgUMSPositionWindowReached() = default;

    // "WindowName", "InWindow", "Direction", "WindowTimeUs", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSPositionWindowReachedReceiver&>(receiver).onMsgUMSPositionWindowReached(*this);
    }

    const std::string& getWindowName() const { return m_windowName; }
    bool getInWindow() const { return m_inWindow; }
    std::int32_t getDirection() const { return m_direction; }
    // Negative when no time was measured.
    std::int32_t getWindowTimeUs() const { return m_windowTimeUs; }

private:
    std::string m_windowName;
    bool m_inWindow{false};
    std::int32_t m_direction{1};
    std::int32_t m_windowTimeUs{-1};
};

}  // namespace UMSI
