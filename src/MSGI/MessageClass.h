// The members every message class repeats: pool, channel, creator and registration, in one declaration and one definition.
#pragma once

#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/IMsgSender.h"
#include "MMU/PooledClass.h"

// A message class `CMsgFOOExample` with one field, in the interface
// namespace of its component:
//
//     class CMsgFOOExample : public MSGI::IMessage {
//     public:
//         MSGI_MESSAGE_CLASS();
//
//         class CMsgFOOExampleSender : public MSGI::IMsgSender {
//         public:
//             CMsgFOOExampleSender() : IMsgSender(&getClassChannel()) {}
//             std::uint32_t sendMsgFOOExample(std::int32_t value);
//         };
//         class CMsgFOOExampleReceiver : public MSGI::IMsgReceiver {
//         public:
//             CMsgFOOExampleReceiver() : IMsgReceiver(&getClassChannel()) {}
//             void receive(const MSGI::IMessage& message) override { message.accept(*this); }
//             virtual void onMsgFOOExample(const CMsgFOOExample& message) = 0;
//         };
//
//         void describe(SERI::ISerContext& context) override;   // "Value", mandatory
//         void accept(MSGI::IMsgReceiver& receiver) const override
//         {
//             static_cast<CMsgFOOExampleReceiver&>(receiver).onMsgFOOExample(*this);
//         }
//         std::int32_t getValue() const { return m_value; }
//         void setValue(std::int32_t value) { m_value = value; }
//
//     private:
//         std::int32_t m_value{0};
//     };
//
// In its source, at namespace scope:
//
//     MSGI_DEFINE_MESSAGE_CLASS(FOOI::CMsgFOOExample, "CMsgFOOExample", 8);
//
// and the typed send: take a message from the pool (`new`), fill it, send:
//
//     auto* message = new CMsgFOOExample();
//     message->setValue(value);
//     return send(message);
//
// The sender keeps no reference; the message goes back to the pool after
// its last receiver. The component registers the creator with the factory
// during start-up (`CMsgFOOExample::registerCreator()`).
#define MSGI_MESSAGE_CLASS()                       \
    MMU_POOLED_CLASS();                            \
    static ::MSGI::IMsgChannel& getClassChannel(); \
    static ::MSGI::IMessage* create(bool pooled);  \
    static void registerCreator();                 \
    const char* getClassName() const override;     \
    ::MSGI::IMsgChannel* getChannel() const override

// The channel, pool and trace channel are made during static
// initialisation of the defining source, so that a monitor can see the
// channel before the first send.
#define MSGI_DEFINE_MESSAGE_CLASS(ClassName, nameText, blockCount)                              \
    MMU_DEFINE_POOLED_CLASS(ClassName, nameText, blockCount);                                   \
    ::MSGI::IMsgChannel& ClassName::getClassChannel()                                           \
    {                                                                                           \
        static ::MSGI::IMsgChannel channel(nameText);                                           \
        return channel;                                                                         \
    }                                                                                           \
    ::MSGI::IMessage* ClassName::create(bool pooled)                                            \
    {                                                                                           \
        ClassName* message = pooled ? new ClassName() : ::new ClassName();                      \
        message->setPooled(pooled);                                                             \
        return message;                                                                         \
    }                                                                                           \
    void ClassName::registerCreator()                                                           \
    {                                                                                           \
        ::MSGI::IMsgFactory::registerCreator((nameText), &ClassName::create);                   \
    }                                                                                           \
    const char* ClassName::getClassName() const                                                 \
    {                                                                                           \
        return (nameText);                                                                      \
    }                                                                                           \
    ::MSGI::IMsgChannel* ClassName::getChannel() const                                          \
    {                                                                                           \
        return &getClassChannel();                                                              \
    }                                                                                           \
    [[maybe_unused]] static const ::MSGI::IMsgChannel& MSGI_CHANNEL_STARTER_NAME(__COUNTER__) = \
        ClassName::getClassChannel()

// The starter's name is numbered by __COUNTER__, not __LINE__: the sources of
// a unity batch are one translation unit, and two of them may define a class
// on the same line.
#define MSGI_CHANNEL_STARTER_JOIN(a, b) a##b
#define MSGI_CHANNEL_STARTER_EXPAND(a, b) MSGI_CHANNEL_STARTER_JOIN(a, b)
#define MSGI_CHANNEL_STARTER_NAME(number) MSGI_CHANNEL_STARTER_EXPAND(vxkMsgChannelStarter, number)
