// A small typed value shared by reference count: null, bool, long, float, string, vectors or bytes.
#pragma once

#include "PARI/CCountedRef.h"
#include "PARI/EVariantType.h"
#include "BTI/CByteArray.h"
#include "MMU/PooledClass.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace PARI {

inline constexpr std::uint32_t kVariantPoolBlocks = 40'000;

// Variants come from the pool "CVariant" (from the heap once it is used up)
// and are shared by whoever stores them: a new variant has no holder, each
// holder takes a reference and the last `release` destroys it. Counts change
// through the OS-service 16-bit operations, so references may be taken and
// dropped on any thread; the value itself is not locked, so a variant that
// is shared is read only.
//
// `long` is 32 bits wide here, in every stored form too.
class CVariant {
public:
    MMU_POOLED_CLASS();

    // The serialised form ("VARIANT"); see `CVariantStreamer.h`.
    class CStreamer;

    using LongVector = std::vector<std::int32_t>;
    using DoubleVector = std::vector<double>;
    using StringVector = std::vector<std::string>;

    // Null (type 0).
    CVariant() = default;
    explicit CVariant(bool value);
    explicit CVariant(std::int32_t value);
    explicit CVariant(float value);
    explicit CVariant(const std::string& value);
    explicit CVariant(const char* value);
    explicit CVariant(const LongVector& value);
    explicit CVariant(const DoubleVector& value);
    explicit CVariant(const StringVector& value);
    explicit CVariant(const BTI::CByteArray& value);
    explicit CVariant(BTI::CByteArray&& value);
    // `value` as bool (not 0), long (truncated toward zero, limited to the
    // 32-bit range; not a number gives 0) or float. Another type asserts and
    // gives null.
    CVariant(float value, std::uint16_t type);
    // The empty value of a type: false, 0, 0.0, "", an empty vector or byte
    // array; 0 is null. A code above 8 asserts and gives null.
    explicit CVariant(EVariantType type);
    // Deep copies; the copy has no holder.
    CVariant(const CVariant& other);
    CVariant& operator=(const CVariant& other);
    ~CVariant();

    // The empty value of a type code that came from outside (files, the
    // host): null and an Error line on "PARI" for a code above 8, no assertion.
    static CVariant* createEmpty(std::uint32_t type);

    void addRef();
    // The last holder destroys the variant.
    void release();
    std::uint16_t getRefCount() const { return std::atomic_ref<std::uint16_t>(m_refCount).load(); }
    // `slot` holds `value` (null: nothing) instead of what it held, with a
    // reference of its own; the old variant's reference is dropped.
    static void replaceHeld(CVariant*& slot, CVariant* value);
    // A new variant with a deep copy (no holder yet).
    CVariant* clone() const;

    std::uint16_t getType() const { return m_type; }
    bool isNull() const { return m_type == kVarNull; }
    bool isBool() const { return m_type == kVarBool; }
    bool isLong() const { return m_type == kVarLong; }
    bool isFloat() const { return m_type == kVarFloat; }
    bool isString() const { return m_type == kVarString; }
    bool isLongVector() const { return m_type == kVarLongVector; }
    bool isDoubleVector() const { return m_type == kVarDoubleVector; }
    bool isStringVector() const { return m_type == kVarStringVector; }
    bool isByteArray() const { return m_type == kVarByteArray; }
    // Long or float.
    bool isNumeric() const { return m_type == kVarLong || m_type == kVarFloat; }
    // Bool, long or float: what the numeric readers accept.
    bool isScalar() const { return m_type == kVarBool || m_type == kVarLong || m_type == kVarFloat; }

    // The numeric readers take bool, long and float and assert for any other
    // type (answering false or 0).
    bool getBool() const;
    // A float is truncated toward zero and limited to the 32-bit range; not a
    // number gives 0.
    std::int32_t getLong() const;
    float getFloat() const;
    // A float is cut to five decimals (truncated toward zero), as the stored
    // values always were; floats of 21474.83647 and more in magnitude, where
    // the cut would overflow 32 bits, are widened unchanged.
    double getDouble() const;
    // Each asserts for another type and then answers an empty value.
    const std::string& getString() const;
    const LongVector& getLongVector() const;
    const DoubleVector& getDoubleVector() const;
    const StringVector& getStringVector() const;
    const BTI::CByteArray& getByteArray() const;

    // Make the variant a long or a float, dropping what it held.
    void setLong(std::int32_t value);
    void setFloat(float value);

    // A new variant: long + long (the other read with `getLong`, the sum
    // limited to the 32-bit range), float + float (the other read with
    // `getFloat`), or string + string. Other types assert and give null.
    CCountedRef<CVariant> operator+(const CVariant& other) const;

    // The same object or both null: equal. One null: unequal. Different type
    // codes: unequal. Bool, long, float by value, strings and byte arrays by
    // content; vectors are never equal.
    static bool equals(const CVariant* a, const CVariant* b);
    // As `equals`, but the values compared as `type` (1 to 4); any other
    // type is unequal.
    static bool equalAsType(const CVariant* a, const CVariant* b, std::uint32_t type);
    // a < b read as `type` (bool, long, float, or strings byte by byte, the
    // shorter first on a common prefix); false when either is null or for
    // any other type.
    static bool lessAsType(const CVariant* a, const CVariant* b, std::uint32_t type);

    // Appends the value in the text value forms: bool and long as numbers,
    // float "%e", doubles "%le", each followed by a blank; strings quoted and
    // escaped; byte arrays as quoted Base64. Null appends nothing.
    void toString(std::string& text) const;
    std::string toString() const;

private:
    // What `getDouble` of a float answers.
    static double cutToFiveDecimals(float value);

    // The owned payloads, made for the current type.
    void makeEmptyPayload();
    void copyPayloadFrom(const CVariant& other);
    void freePayload();
    bool reportWrongType(std::int32_t line) const;

    // Changed through the atomic service functions; `alignas` as `atomic_ref` needs.
    alignas(std::atomic_ref<std::uint16_t>::required_alignment) mutable std::uint16_t m_refCount{0};
    std::uint16_t m_type{kVarNull};
    // The value of the current type; containers live on the heap, so that a
    // pooled variant stays small.
    using Payload = std::variant<std::monostate, bool, std::int32_t, float, std::unique_ptr<std::string>,
                                 std::unique_ptr<LongVector>, std::unique_ptr<DoubleVector>,
                                 std::unique_ptr<StringVector>, std::unique_ptr<BTI::CByteArray>>;
    // The container of type `T` the payload holds, or null.
    template <typename T> T* payloadOf() const
    {
        const auto* held = std::get_if<std::unique_ptr<T>>(&m_payload);
        return held != nullptr ? held->get() : nullptr;
    }

    Payload m_payload;
};

using CVariantRef = CCountedRef<CVariant>;

}  // namespace PARI
