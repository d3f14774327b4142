// Observable values: a named bool, text, float or long of a component, written with its trace type tag.
#pragma once

#include "BTI/ITypedWriter.h"
#include "TCSI/CObservablesAdmin.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/IObservable.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <type_traits>

namespace TCSI {

// Writes: the owner channel's id (unsigned long), the name (text), the type
// tag (unsigned char) and the value. Registered for its whole life. The
// owner changes the value on its thread while a visit may read it from
// another, so each value is read and written whole: a bool, float or long as
// one atomic word (some are set at every stitch coordinate made or freed, so
// a lock there would cost more than the work), a text under its own lock.
template <typename T, std::uint8_t Tag> class CObservableValue : public IObservable {
    static constexpr bool kAtomic = std::is_arithmetic_v<T>;

public:
    CObservableValue(const char* name, const CTraceChannel& ownerChannel, T initialValue)
        : m_channelId(ownerChannel.getId()), m_name(name != nullptr ? name : ""), m_value(std::move(initialValue))
    {
        CObservablesAdmin::getInstance().addObservable(this);
    }
    ~CObservableValue() override { CObservablesAdmin::getInstance().removeObservable(this); }

    CObservableValue(const CObservableValue&) = delete;
    CObservableValue& operator=(const CObservableValue&) = delete;

    // Stores the value and answers a copy of it.
    T setValue(T value)
    {
        if constexpr (kAtomic) {
            m_value.store(value, std::memory_order_relaxed);
            return value;
        } else {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_value = std::move(value);
            return m_value;
        }
    }
    T getValue() const
    {
        if constexpr (kAtomic) {
            return m_value.load(std::memory_order_relaxed);
        } else {
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_value;
        }
    }
    const std::string& getName() const { return m_name; }
    std::uint32_t getChannelId() const { return m_channelId; }

    void writeTo(BTI::ITypedWriter& writer) const override
    {
        writer.writeULong(m_channelId);
        writer.writeString(m_name);
        writer.writeUChar(Tag);
        writeValue(writer, getValue());
    }

private:
    static void writeValue(BTI::ITypedWriter& writer, bool value) { writer.writeBool(value); }
    static void writeValue(BTI::ITypedWriter& writer, const std::string& value) { writer.writeString(value); }
    static void writeValue(BTI::ITypedWriter& writer, float value) { writer.writeFloat(value); }
    static void writeValue(BTI::ITypedWriter& writer, std::int32_t value) { writer.writeLong(value); }

    std::uint32_t m_channelId{0};
    std::string m_name;
    // Only a text takes the lock.
    mutable std::mutex m_mutex;
    std::conditional_t<kAtomic, std::atomic<T>, T> m_value{};
};

using CObservableBool = CObservableValue<bool, BTI::kTagBool>;
using CObservableString = CObservableValue<std::string, BTI::kTagText>;
using CObservableFloat = CObservableValue<float, BTI::kTagFloat>;
using CObservableLong = CObservableValue<std::int32_t, BTI::kTagLong>;

}  // namespace TCSI
