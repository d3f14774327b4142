// Receivers, senders and a message class of the message tests.
#pragma once

#include "MSGI/CMsgValue.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class OMThread;

namespace msgtest {

// The order in which handlers ran, shared by all receivers of a test.
class CEventLog {
public:
    void add(const std::string& entry);
    std::vector<std::string> get();
    std::size_t size();

private:
    std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

// Logs "<name>:<value name>=<value>" and the thread of each handler call.
class CValueListener : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    CValueListener(std::string name, CEventLog& log) : m_name(std::move(name)), m_log(log) {}
    void onMsgValue(const MSGI::CMsgValue& message) override;

    OMThread* getHandlerThread() const { return m_handlerThread; }

private:
    std::string m_name;
    CEventLog& m_log;
    OMThread* m_handlerThread{nullptr};
};

class CValueSender : public MSGI::CMsgValue::CMsgValueSender {};

// A message class that its channel keeps as last message, written with the
// declaration and definition every message class uses.
class CMsgTSTKept : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTSTKeptSender : public MSGI::IMsgSender {
    public:
        CMsgTSTKeptSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTSTKept(std::int32_t count);
    };

    class CMsgTSTKeptReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTSTKeptReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTSTKept(const CMsgTSTKept& message) = 0;
    };

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgTSTKeptReceiver&>(receiver).onMsgTSTKept(*this);
    }
    bool keepsLastMessage() const override { return true; }

    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

// A message class that is dropped, not sent, when its pool has no free block.
class CMsgTSTDroppable : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTSTDroppableSender : public MSGI::IMsgSender {
    public:
        CMsgTSTDroppableSender() : IMsgSender(&getClassChannel()) {}
        // Answers whether a receiver took the message.
        bool sendMsgTSTDroppable(std::int32_t count);
    };

    class CMsgTSTDroppableReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTSTDroppableReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTSTDroppable(const CMsgTSTDroppable& message) = 0;
    };

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgTSTDroppableReceiver&>(receiver).onMsgTSTDroppable(*this);
    }
    bool isDeliveredWhenPoolEmpty() const override { return false; }
    std::uint32_t getFreePoolBlocks() const override { return getClassPool().getFreeCount(); }

    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count{0};
};

}  // namespace msgtest
