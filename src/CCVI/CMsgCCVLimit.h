// A named numeric limit requested by several parties; the registry that collects the requests and tells the appliers.
#pragma once

#include "MSGI/IMsgReceiverList.h"
#include "BTI/CMutex.h"
#include "MSGI/MessageClass.h"

#include <cstdint>
#include <map>
#include <string>

namespace CCVI {

// "Name", "Value", "Set" (true: set or replace this requester's value; false:
// withdraw it), "Max" (true: upper limit; false: lower limit). The requester
// is the sender object that sent the message (not serialised; a message made
// from a stream is filed under the empty requester).
//
// A send never reaches the channel's ordinary receivers: the registry
// collects it, and only receivers registered for its name get it, carrying
// the new effective limit, and only when that changed.
class CMsgCCVLimit : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgCCVLimitSender : public MSGI::IMsgSender {
    public:
        CMsgCCVLimitSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgCCVLimit(const std::string& name, double value, bool set, bool max);
    };

    class CMsgCCVLimitReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgCCVLimitReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgCCVLimit(const CMsgCCVLimit& message) = 0;
    };

    // One per process, made on first use and never deleted; one mutex
    // guards it for the whole of every operation.
    class CLimitManager {
    public:
        static CLimitManager& getInstance();

        // Files the request of `message` and, when the effective limit
        // changed, writes it into the message and hands it to the name's
        // registered receivers. True when any of them took it.
        bool collect(const CMsgCCVLimit& message, MSGI::IMsgReceiver* target);
        // The effective upper (max) or lower limit; the largest finite double
        // (or its negative) for a name nobody requested.
        double getLimit(const std::string& name, bool max);
        std::int32_t getLimitAsInt(const std::string& name, bool max);
        // Adds (on) or removes the receiver of the name's changes; the
        // current value is not sent.
        void registerReceiver(MSGI::IMsgReceiver* receiver, bool on, const std::string& name);
        // Whether the registry holds a record of the name.
        bool hasRecord(const std::string& name);

    private:
        struct SRecord {
            std::map<const void*, double> upper;
            std::map<const void*, double> lower;
            double effectiveUpper;
            double effectiveLower;
            std::int32_t receiverCount{0};
            MSGI::IMsgReceiverList receivers;
            SRecord();
            bool isEmpty() const { return upper.empty() && lower.empty() && receiverCount <= 0; }
        };

        CLimitManager() = default;

        BTI::CMutex m_mutex;
        std::map<std::string, SRecord> m_records;
    };

    CMsgCCVLimit() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgCCVLimitReceiver&>(receiver).onMsgCCVLimit(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    const std::string& getLimitName() const { return m_name; }
    void setLimitName(const std::string& name) { m_name = name; }
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }
    std::int32_t getValueAsInt() const;
    bool isSet() const { return m_set; }
    void setSet(bool set) { m_set = set; }
    bool isMax() const { return m_max; }
    void setMax(bool max) { m_max = max; }

    // A value at or beyond the 32-bit range saturates; others are rounded
    // half up and cut towards zero.
    static std::int32_t toInt(double value);

private:
    std::string m_name;
    // The collection writes the effective limit into the message it delivers.
    mutable double m_value{0.0};
    bool m_set{false};
    bool m_max{false};
};

}  // namespace CCVI
