// The counted base of the repeat conditions that decide whether an element's repetition goes on.
#pragma once

#include <cstdint>
#include <string>

namespace USP {

// The name is a constant text, not owned, naming the parameter the
// condition works on. The count is a plain 16-bit counter.
class IRepeatCondition {
public:
    explicit IRepeatCondition(const char* name) : m_name(name) {}
    IRepeatCondition(const IRepeatCondition&) = delete;
    IRepeatCondition& operator=(const IRepeatCondition&) = delete;
    virtual ~IRepeatCondition() = default;

    virtual bool isTriggered() { return false; }
    virtual bool evaluate() = 0;
    virtual bool evaluateAhead(double /*distance*/) { return false; }
    virtual void resetCondition() = 0;
    virtual void setTriggered(bool /*triggered*/) {}
    virtual std::string getDebugText() = 0;
    virtual bool advance() = 0;

    // At most 0xFFFF holders; one more asserts.
    void addRef();
    // The last holder deletes the condition.
    void release();
    std::uint16_t getRefCount() const { return m_refCount; }
    const char* getConditionName() const { return m_name; }

private:
    const char* m_name{nullptr};
    std::uint16_t m_refCount{0};
};

}  // namespace USP
