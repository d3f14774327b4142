// A protocol context: one byte channel with its receiver, its sender and the ports of its channel ids.
#pragma once

#include "SPDS/CSpdCommunicationChannelContextStates.h"
#include "SPDS/CSpdContext.h"
#include "IOPI/ICommunicationChannelCB.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OMThread;

namespace IOPI {
class ICommunicationChannel;
}

namespace SPDS {

class CSpdCommunicationChannelReceiver;
class CSpdCommunicationChannelSender;

// The byte channel reports on its own threads; each report becomes an event
// on the context's thread, where the context hands it to its receiver or
// sender as a triggered operation. The receiver and sender reach the channel
// only through the four operations below.
class CSpdCommunicationChannelContext : public OMReactive, public IOPI::ICommunicationChannelCB, public CSpdContext {
public:
    // How a message for a channel that is not open is answered to the host
    // (called with the channel id, on the receiver's or the manager's thread).
    using RefusalAnswer = std::function<void(std::uint8_t)>;

    // Builds and starts the receiver, starts itself, registers as the
    // channel's callback and then starts the sender, which opens the channel.
    // With `holdEarlyMessages` messages for channels not open yet wait until
    // `endHoldingEarlyMessages` (the machine's start); refused messages are
    // answered through `answerRefused` when it is given.
    CSpdCommunicationChannelContext(IOPI::ICommunicationChannel* channel, const char* name, OMThread* thread,
                                    RefusalAnswer answerRefused = {}, bool holdEarlyMessages = false);
    // Closes the channel and unregisters from it, then deletes the sender and
    // the receiver. Delete a context only while its thread is idle.
    ~CSpdCommunicationChannelContext() override;

    // At shut-down, before the byte channel's owner deletes it: closes the
    // channel and stops listening to it; later requests of the receiver and
    // sender are refused. Runs on the context's thread.
    void detachChannel();

    const std::string& getName() const { return m_name; }
    CSpdCommunicationChannelReceiver* getReceiver() const { return m_receiver.get(); }
    CSpdCommunicationChannelSender* getSender() const { return m_sender.get(); }

    void endHoldingEarlyMessages();
    void answerRefused(std::uint8_t channelId) const;

    bool open();
    bool close();
    bool receive(std::uint8_t* buffer, std::int32_t length);
    bool send(const std::uint8_t* buffer, std::int32_t length);

    // The byte channel's reports, from its threads.
    void connected() override;
    void disconnected() override;
    void received(std::int32_t length) override;
    void sent(std::int32_t length) override;
    void transmissionError() override;

protected:
    const char* getReactiveName() const override { return "CSpdCommunicationChannelContext"; }

private:
    friend class CSpdCommunicationChannelContext_started;

    void passConnected();
    void passDisconnected();
    void passReceived(std::int32_t count);
    void passSent(std::int32_t count);
    void generate(OMEvent* event, std::int32_t line);

    std::string m_name;
    RefusalAnswer m_answerRefused;
    std::unique_ptr<CSpdCommunicationChannelReceiver> m_receiver;
    std::unique_ptr<CSpdCommunicationChannelSender> m_sender;
    std::atomic<IOPI::ICommunicationChannel*> m_channel{nullptr};
    std::atomic<bool> m_closing{false};

    CSpdCommunicationChannelContext_started m_started;
};

}  // namespace SPDS
