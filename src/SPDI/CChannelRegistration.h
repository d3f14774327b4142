// One host-link channel a client has registered: keeps its port, tells its owner of what waited before it started, and gives the port back once.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "BTI/ITypedReader.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>

namespace SPDI {

class IProtokollCB;
class ISerialProtokollMGR;

// Registers a channel id on the protocol manager and owns the port it gets;
// `close` (or the destructor) unregisters and deletes the port, once.
//
// `owner` is the reactive object that serves the channel: the callback posts
// its notices to it. A notice that comes between opening the channel and the
// start of the owner's behaviour is dropped by the framework, so when the
// owner starts, the callback is told once more that messages may wait
// (`protokollReceived`), and a request sent that early is served.
class CChannelRegistration final : private IOMStartObserver {
public:
    CChannelRegistration() = default;
    ~CChannelRegistration();

    CChannelRegistration(const CChannelRegistration&) = delete;
    CChannelRegistration& operator=(const CChannelRegistration&) = delete;

    // False without a manager or when no protocol context takes the id.
    bool open(ISerialProtokollMGR* manager, std::uint8_t channelId, IProtokollCB* callback, OMReactive& owner);
    void close();

    // Null while the channel is not open.
    IProtokollPort* getPort() const { return m_port.load(); }

    // The callback's `protokollReceived`: posts the owner's notice that
    // messages wait through `post` (which answers whether it was queued)
    // unless one waits already. The link calls back once per message, as
    // fast as the host sends, and notices come from small pools; one notice
    // serves every message waiting when it is taken (`receiveEach` clears
    // the mark before it reads). Before the owner starts nothing is posted:
    // the framework would drop the notice unseen, and a burst of them would
    // empty its pool; the start tells the callback once more instead.
    template <typename Post> void noticeReceived(Post&& post) { postOnce(m_receivedWaiting, post); }
    // The callback's `protokollSent`, once per message sent, in the same
    // way: the state that takes the notice calls `sentNoticeTaken`.
    template <typename Post> void noticeSent(Post&& post) { postOnce(m_sentWaiting, post); }
    void sentNoticeTaken() { m_sentWaiting.store(false); }
    // The callback's `protokollConnectionFailed` and `protokollError`: the
    // owner's notice that the host is gone, in the same way. A burst of
    // quick connections tells of every loss, faster than the owner takes
    // them; the one notice waiting ends them all. The state that takes it
    // calls `lostNoticeTaken` before it acts.
    template <typename Post> void noticeLost(Post&& post) { postOnce(m_lostWaiting, post); }
    void lostNoticeTaken() { m_lostWaiting.store(false); }

    // Hands the messages waiting at the port, oldest first, to `serve`
    // (called with a `BTI::ITypedReader&` at position 0); nothing while the
    // channel is not open. A host may send faster than the owner serves, and
    // each request may post events of its own from small pools: one notice
    // serves at most `kServedPerNotice` messages and then posts the next
    // notice, so the rest is served after the events the first ones posted.
    template <typename Serve> void receiveEach(Serve&& serve)
    {
        receiveEach(serve, [] { return true; });
    }
    // The same, serving the next message only while `hasRoom()`: when the
    // answers the served ones bring back fill the owner's queue, the rest
    // waits behind them for the next notice.
    template <typename Serve, typename HasRoom> void receiveEach(Serve&& serve, HasRoom&& hasRoom)
    {
        m_receivedWaiting.store(false);
        IProtokollPort* port = getPort();
        if (port == nullptr) {
            return;
        }
        for (std::uint32_t served = 0; served < kServedPerNotice; ++served) {
            if (served > 0 && !hasRoom()) {
                break;
            }
            MMU::CRcPtr<BTI::ITypedReader> reader;
            port->receive(reader);
            if (reader.isNull()) {
                return;
            }
            serve(*reader);
        }
        noticeMoreWaiting();
    }

    static constexpr std::uint32_t kServedPerNotice = 4;

private:
    template <typename Post> void postOnce(std::atomic<bool>& waiting, Post& post)
    {
        if (m_owner == nullptr || !m_owner->isBehaviorStarted() || waiting.exchange(true)) {
            return;
        }
        if (!post()) {
            waiting.store(false);
        }
    }

    void onBehaviorStarted(OMReactive& reactive) override;
    // After a full share: the callback is told once more that messages may wait.
    void noticeMoreWaiting();

    ISerialProtokollMGR* m_manager{nullptr};
    // Set on the opening thread once the link has the channel; the owner's
    // thread may read it before (a notice the link posted at once).
    std::atomic<IProtokollPort*> m_port{nullptr};
    IProtokollCB* m_callback{nullptr};
    OMReactive* m_owner{nullptr};
    std::atomic<bool> m_receivedWaiting{false};
    std::atomic<bool> m_sentWaiting{false};
    std::atomic<bool> m_lostWaiting{false};
};

}  // namespace SPDI
