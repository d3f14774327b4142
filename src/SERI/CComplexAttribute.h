// An attribute bound to an object: held by value, or through a pointer member that reading replaces.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/ISerializable.h"

#include <string>
#include <type_traits>
#include <utility>

namespace SERI {

class IComplexTypeFactory;
class IStreamer;

// The class name the encodings store for a null object.
inline constexpr const char* kNullClassName = "NULL";

class CComplexAttribute : public ISerializable {
public:
    // By value: reading fills `object` in place.
    CComplexAttribute(std::string name, IComplexType& object);

    // By pointer, on a member that may be null: reading replaces the object by
    // one that `factory` creates from the stored class name. Only objects of
    // class T are accepted, so a typed member never holds another class.
    template <typename T>
    CComplexAttribute(std::string name, T*& member, IComplexTypeFactory* factory)
        : m_name(std::move(name)),
          m_slot(&member),
          m_getSlot(&getTypedSlot<T>),
          m_setSlot(&setTypedSlot<T>),
          m_factory(factory),
          m_byPointer(true)
    {
        static_assert(std::is_base_of_v<IComplexType, T>, "a complex attribute holds an IComplexType");
    }

    // The held object's `read` or `write`; nothing for a null object.
    IInputStreamer& read(IInputStreamer& in) override;
    const char* getName() const override { return m_name.c_str(); }
    IOutputStreamer& write(IOutputStreamer& out) override;

    void accept(IStreamer& streamer);

    // By value: the held object, unchanged. By pointer: deletes the current
    // object, stores a new one of `className` and answers it; null (and the
    // member null) when the factory does not know the class or the object is
    // not of the member's class.
    IComplexType* createObject(const char* className);
    // The held object's class name, `kNullClassName` when it is null.
    const char* getClassName() const;
    IComplexType* getObject() const;
    // Only a by-pointer attribute whose member is null.
    bool isNull() const { return getObject() == nullptr; }
    bool isByPointer() const { return m_byPointer; }
    // By pointer: the member becomes null; the object is not deleted (it may
    // be owned elsewhere). A by-value attribute cannot be cleared: that is
    // reported through the assertion function and changes nothing.
    void clear();

private:
    using GetSlot = IComplexType* (*)(void* slot);
    using SetSlot = bool (*)(void* slot, IComplexType* object);

    template <typename T> static IComplexType* getTypedSlot(void* slot) { return *static_cast<T**>(slot); }

    template <typename T> static bool setTypedSlot(void* slot, IComplexType* object)
    {
        T* typed = nullptr;
        if (object != nullptr) {
            typed = dynamic_cast<T*>(object);
            if (typed == nullptr) {
                return false;
            }
        }
        *static_cast<T**>(slot) = typed;
        return true;
    }

    std::string m_name;
    IComplexType* m_object{nullptr};
    void* m_slot{nullptr};
    GetSlot m_getSlot{nullptr};
    SetSlot m_setSlot{nullptr};
    IComplexTypeFactory* m_factory{nullptr};
    bool m_byPointer{false};
};

}  // namespace SERI
