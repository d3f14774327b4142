// Fixture of the tests of the actuator interfaces without a device and of the logical axes: a script thread and a listener thread on the manual clock, every creator registered, and what arrives on a channel as text lines.
#pragma once

#include "../commands/CommandsFixture.h"

#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/IMsgSender.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace axestest {

using Lines = std::vector<std::string>;

// Hears every message of one channel, whether or not its class has a
// receiver class, and notes each as `describe` tells it.
class CChannelTap : public MSGI::IMsgReceiver {
public:
    using Describe = std::function<std::string(const MSGI::IMessage&)>;

    CChannelTap(MSGI::IMsgChannel& channel, Describe describe);
    void receive(const MSGI::IMessage& message) override;
    Lines take();

private:
    Describe m_describe;
    std::mutex m_mutex;
    Lines m_lines;
};

class AxesFixture : public cmdtest::CommandsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A tap on the listener thread; destroyed in the tear-down.
    CChannelTap& tap(MSGI::IMsgChannel& channel, CChannelTap::Describe describe);
    // Sends `message` (made with `new` or by its creator) from the listener
    // thread, as the host or a script would, and lets every thread settle.
    void sendFromOutside(MSGI::IMessage* message);
    // The script's result after it was started and the threads settled.
    std::string runAndSettle(const std::string& script);

    OMThread* m_listenerThread{nullptr};

private:
    std::vector<std::unique_ptr<CChannelTap>> m_taps;
};

}  // namespace axestest
