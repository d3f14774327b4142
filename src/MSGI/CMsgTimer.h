// The shared timer message and the receiver base of objects that use message timers.
#pragma once

#include "MSGI/IMessage.h"
#include "MSGI/IMsgReceiver.h"
#include "MMU/PooledClass.h"

#include <atomic>
#include <cstdint>

namespace MSGI {

// One object serves every timer of one slot of the process's timer table
// (`CTimerCBMgr` keeps them). It is posted straight to a receiver, never sent
// on a channel, so it writes no trace lines, and it cannot be serialised or
// created by name.
class CMsgTimer : public IMessage {
public:
    MMU_POOLED_CLASS();

    // An object that needs a time-out or a periodic action derives from this
    // receiver, starts a timer and gets `onTimer` on its own framework thread
    // when it expires. One timer per receiver at a time; timers count only
    // while message delivery is on.
    class CMsgTimerReceiver : public IMsgReceiver {
    public:
        static constexpr std::int16_t kNoSlot = -1;

        CMsgTimerReceiver();
        // Stops a running timer.
        ~CMsgTimerReceiver() override;

        // Fires once after `ms` (rounded down to whole ticks, at least one).
        // Asserts when a timer already runs, which then goes on unchanged.
        // False when the timer did not start (every slot of the table is in
        // use, an Error line): `onTimer` will not come, and the owner decides
        // what it does without it.
        bool startTimerOnce(std::uint32_t ms);
        // Fires every `ms`; an expiry while the previous one is still
        // queued or being handled is dropped, never queued. False as above.
        bool startTimerPeriodic(std::uint32_t ms);
        // Fires every `ms` on the beat of that period: the first expiry
        // comes at the next whole multiple of the period counted on the
        // timers' tick, within one period of the start, however late the
        // start. Periodic timers of one thread whose periods are multiples
        // of each other then fire on the same ticks and wake their thread
        // once. For periodic work that may come early once (publishing,
        // sampling against a time stamp). False as above.
        bool startTimerOnBeat(std::uint32_t ms);
        // After this, `onTimer` is not called for the stopped timer, not even
        // for an expiry already queued.
        void stopTimer();
        bool isTimerRunning() const { return m_slot != kNoSlot; }
        // A quiet periodic timer keeps counting its period, so its expiries
        // keep their times, but it posts nothing and keeps no thread awake:
        // for a receiver that has nothing to do until something arrives.
        // Made loud again, it fires at its next expiry on the old beat. A
        // start or a stop ends the quiet; without a timer, and for a
        // one-shot (which would never expire), it does nothing.
        void setTimerQuiet(bool quiet);
        bool isTimerQuiet() const { return m_quiet; }
        // Microseconds since the last expiry was posted (how late `onTimer` runs).
        std::int32_t getTimeSincePost() const;

        void receive(const IMessage& message) override;
        virtual void onTimer(const CMsgTimer& message) = 0;

    private:
        friend class CTimerCBMgr;

        bool startTimer(std::uint32_t ms, bool once, bool onBeat);

        bool m_once{false};
        bool m_quiet{false};
        // An expiry is queued or being handled: the table posts no other.
        std::atomic<bool> m_inFlight{false};
        std::int16_t m_slot{kNoSlot};
        std::atomic<std::uint64_t> m_postTime{0};
        // Which start a posted expiry belongs to: an expiry of a timer that
        // was stopped (and perhaps started again) before it was handled is
        // recognised as stale. Both are written under the table's mutex.
        std::uint32_t m_startId{0};
        std::uint32_t m_postedStartId{0};
    };

    CMsgTimer() = default;

    const char* getClassName() const override { return "CMsgTimer"; }
    // Asserts: a timer message has no attributes to stream.
    void describe(SERI::ISerContext& context) override;
    void accept(IMsgReceiver& receiver) const override { static_cast<CMsgTimerReceiver&>(receiver).onTimer(*this); }
    // Asserts and answers null: timer messages are never sent on a channel.
    IMsgChannel* getChannel() const override;
};

}  // namespace MSGI
