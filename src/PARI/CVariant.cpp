#include "PARI/CVariant.h"

#include "OSSI/IOSServiceMGR.h"
#include "SERI/CStringBufferWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

MMU_DEFINE_POOLED_CLASS(PARI::CVariant, "CVariant", PARI::kVariantPoolBlocks);

namespace PARI {

namespace {

constexpr const char* kCVariantSource = "CVariant";

// Truncation toward zero into 32 bits without leaving the range; not a
// number gives 0.
std::int32_t truncateToLong(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t addLimited(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

// Byte order, the shorter first on a common prefix.
bool lessBytes(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    const int order = std::memcmp(a.data(), b.data(), common);
    if (order != 0) {
        return order < 0;
    }
    return a.size() < b.size();
}

const std::string kEmptyString;
const CVariant::LongVector kEmptyLongVector;
const CVariant::DoubleVector kEmptyDoubleVector;
const CVariant::StringVector kEmptyStringVector;
const BTI::CByteArray kEmptyByteArray;

}  // namespace

CVariant::CVariant(bool value) : m_type(kVarBool)
{
    m_payload.emplace<bool>(value);
}

CVariant::CVariant(std::int32_t value) : m_type(kVarLong)
{
    m_payload.emplace<std::int32_t>(value);
}

CVariant::CVariant(float value) : m_type(kVarFloat)
{
    m_payload.emplace<float>(value);
}

CVariant::CVariant(const std::string& value) : m_type(kVarString)
{
    m_payload = std::make_unique<std::string>(value);
}

CVariant::CVariant(const char* value) : m_type(kVarString)
{
    m_payload = std::make_unique<std::string>(value != nullptr ? value : "");
}

CVariant::CVariant(const LongVector& value) : m_type(kVarLongVector)
{
    m_payload = std::make_unique<LongVector>(value);
}

CVariant::CVariant(const DoubleVector& value) : m_type(kVarDoubleVector)
{
    m_payload = std::make_unique<DoubleVector>(value);
}

CVariant::CVariant(const StringVector& value) : m_type(kVarStringVector)
{
    m_payload = std::make_unique<StringVector>(value);
}

CVariant::CVariant(const BTI::CByteArray& value) : m_type(kVarByteArray)
{
    m_payload = std::make_unique<BTI::CByteArray>(value);
}

CVariant::CVariant(BTI::CByteArray&& value) : m_type(kVarByteArray)
{
    m_payload = std::make_unique<BTI::CByteArray>(std::move(value));
}

CVariant::CVariant(float value, std::uint16_t type)
{
    switch (type) {
    case kVarBool:
        m_type = kVarBool;
        m_payload.emplace<bool>(value != 0.0f);
        break;
    case kVarLong:
        m_type = kVarLong;
        m_payload.emplace<std::int32_t>(truncateToLong(value));
        break;
    case kVarFloat:
        m_type = kVarFloat;
        m_payload.emplace<float>(value);
        break;
    default:
        VXK_CHECK(false, kCVariantSource, 135);
        break;
    }
}

CVariant::CVariant(EVariantType type)
{
    if (!VXK_CHECK(type <= kVarTypeLast, kCVariantSource, 142)) {
        return;
    }
    m_type = type;
    makeEmptyPayload();
}

CVariant::CVariant(const CVariant& other) : m_type(other.m_type)
{
    copyPayloadFrom(other);
}

CVariant& CVariant::operator=(const CVariant& other)
{
    if (this == &other) {
        return *this;
    }
    // Copy first: `other` may be owned by what this payload holds.
    CVariant copy(other);
    freePayload();
    m_type = copy.m_type;
    m_payload = std::move(copy.m_payload);
    copy.m_type = kVarNull;
    copy.m_payload = std::monostate{};
    return *this;
}

CVariant::~CVariant()
{
    freePayload();
}

CVariant* CVariant::createEmpty(std::uint32_t type)
{
    if (type > kVarTypeLast) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    "CVariant: unknown value type " + std::to_string(type));
        return nullptr;
    }
    return new CVariant(static_cast<EVariantType>(type));
}

void CVariant::addRef()
{
    OSSI::increment16(m_refCount);
}

void CVariant::release()
{
    // A variant nobody holds is not counted down: that would wrap the count.
    // Other threads change the count atomically: it is read the same way.
    if (!VXK_CHECK(getRefCount() != 0, kCVariantSource, 192)) {
        return;
    }
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

void CVariant::replaceHeld(CVariant*& slot, CVariant* value)
{
    if (slot == value) {
        return;
    }
    if (value != nullptr) {
        value->addRef();
    }
    CVariant* old = std::exchange(slot, value);
    if (old != nullptr) {
        old->release();
    }
}

CVariant* CVariant::clone() const
{
    return new CVariant(*this);
}

bool CVariant::getBool() const
{
    switch (m_type) {
    case kVarBool:
        return std::get<bool>(m_payload);
    case kVarLong:
        return std::get<std::int32_t>(m_payload) != 0;
    case kVarFloat:
        return std::get<float>(m_payload) != 0.0f;
    default:
        return reportWrongType(229);
    }
}

std::int32_t CVariant::getLong() const
{
    switch (m_type) {
    case kVarBool:
        return std::get<bool>(m_payload) ? 1 : 0;
    case kVarLong:
        return std::get<std::int32_t>(m_payload);
    case kVarFloat:
        return truncateToLong(std::get<float>(m_payload));
    default:
        reportWrongType(243);
        return 0;
    }
}

float CVariant::getFloat() const
{
    switch (m_type) {
    case kVarBool:
        return std::get<bool>(m_payload) ? 1.0f : 0.0f;
    case kVarLong:
        return static_cast<float>(std::get<std::int32_t>(m_payload));
    case kVarFloat:
        return std::get<float>(m_payload);
    default:
        reportWrongType(258);
        return 0.0f;
    }
}

double CVariant::getDouble() const
{
    switch (m_type) {
    case kVarBool:
        return std::get<bool>(m_payload) ? 1.0 : 0.0;
    case kVarLong:
        // Through single precision, as every long read as a number is.
        return static_cast<double>(static_cast<float>(std::get<std::int32_t>(m_payload)));
    case kVarFloat:
        return cutToFiveDecimals(std::get<float>(m_payload));
    default:
        reportWrongType(274);
        return 0.0;
    }
}

double CVariant::cutToFiveDecimals(float value)
{
    const float scaled = value * 100000.0f;
    if (std::isnan(scaled) || !(std::fabs(scaled) < 2147483648.0f)) {
        return static_cast<double>(value);
    }
    return static_cast<double>(static_cast<std::int32_t>(scaled)) / 100000.0;
}

const std::string& CVariant::getString() const
{
    if (m_type != kVarString || payloadOf<std::string>() == nullptr) {
        reportWrongType(291);
        return kEmptyString;
    }
    return *payloadOf<std::string>();
}

const CVariant::LongVector& CVariant::getLongVector() const
{
    if (m_type != kVarLongVector || payloadOf<LongVector>() == nullptr) {
        reportWrongType(300);
        return kEmptyLongVector;
    }
    return *payloadOf<LongVector>();
}

const CVariant::DoubleVector& CVariant::getDoubleVector() const
{
    if (m_type != kVarDoubleVector || payloadOf<DoubleVector>() == nullptr) {
        reportWrongType(309);
        return kEmptyDoubleVector;
    }
    return *payloadOf<DoubleVector>();
}

const CVariant::StringVector& CVariant::getStringVector() const
{
    if (m_type != kVarStringVector || payloadOf<StringVector>() == nullptr) {
        reportWrongType(318);
        return kEmptyStringVector;
    }
    return *payloadOf<StringVector>();
}

const BTI::CByteArray& CVariant::getByteArray() const
{
    if (m_type != kVarByteArray || payloadOf<BTI::CByteArray>() == nullptr) {
        reportWrongType(327);
        return kEmptyByteArray;
    }
    return *payloadOf<BTI::CByteArray>();
}

void CVariant::setLong(std::int32_t value)
{
    freePayload();
    m_type = kVarLong;
    m_payload.emplace<std::int32_t>(value);
}

void CVariant::setFloat(float value)
{
    freePayload();
    m_type = kVarFloat;
    m_payload.emplace<float>(value);
}

CCountedRef<CVariant> CVariant::operator+(const CVariant& other) const
{
    switch (m_type) {
    case kVarLong:
        return CCountedRef<CVariant>(new CVariant(addLimited(std::get<std::int32_t>(m_payload), other.getLong())));
    case kVarFloat:
        return CCountedRef<CVariant>(new CVariant(std::get<float>(m_payload) + other.getFloat()));
    case kVarString:
        return CCountedRef<CVariant>(new CVariant(getString() + other.getString()));
    default:
        VXK_CHECK(false, kCVariantSource, 357);
        return CCountedRef<CVariant>();
    }
}

bool CVariant::equals(const CVariant* a, const CVariant* b)
{
    if (a == b) {
        return true;
    }
    if (a == nullptr || b == nullptr || a->m_type != b->m_type) {
        return false;
    }
    switch (a->m_type) {
    case kVarNull:
        return true;
    case kVarBool:
        return std::get<bool>(a->m_payload) == std::get<bool>(b->m_payload);
    case kVarLong:
        return std::get<std::int32_t>(a->m_payload) == std::get<std::int32_t>(b->m_payload);
    case kVarFloat:
        return std::get<float>(a->m_payload) == std::get<float>(b->m_payload);
    case kVarString:
        return a->getString() == b->getString();
    case kVarByteArray:
        return a->getByteArray().equals(b->getByteArray());
    default:
        // Vectors are never equal: setting one always counts as a change.
        return false;
    }
}

bool CVariant::equalAsType(const CVariant* a, const CVariant* b, std::uint32_t type)
{
    if (a == b) {
        return true;
    }
    if (a == nullptr || b == nullptr || a->m_type != b->m_type) {
        return false;
    }
    if (a->m_type == kVarNull) {
        return true;
    }
    // Reading as another type must not assert on values that came from
    // outside: a pair the type cannot read is unequal.
    const bool scalars = a->isScalar();
    switch (type) {
    case kVarBool:
        return scalars && a->getBool() == b->getBool();
    case kVarLong:
        return scalars && a->getLong() == b->getLong();
    case kVarFloat:
        return scalars && a->getFloat() == b->getFloat();
    case kVarString:
        return a->isString() && a->getString() == b->getString();
    default:
        return false;
    }
}

bool CVariant::lessAsType(const CVariant* a, const CVariant* b, std::uint32_t type)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    switch (type) {
    case kVarBool:
        return a->isScalar() && b->isScalar() && !a->getBool() && b->getBool();
    case kVarLong:
        return a->isScalar() && b->isScalar() && a->getLong() < b->getLong();
    case kVarFloat:
        return a->isScalar() && b->isScalar() && a->getFloat() < b->getFloat();
    case kVarString:
        return a->isString() && b->isString() && lessBytes(a->getString(), b->getString());
    default:
        return false;
    }
}

void CVariant::toString(std::string& text) const
{
    SERI::CStringBufferWriter writer(text);
    switch (m_type) {
    case kVarBool:
        writer.writeShort(std::get<bool>(m_payload) ? 1 : 0);
        break;
    case kVarLong:
        writer.writeLong(std::get<std::int32_t>(m_payload));
        break;
    case kVarFloat:
        writer.writeFloat(std::get<float>(m_payload));
        break;
    case kVarString:
        writer.writeString(getString());
        break;
    case kVarLongVector:
        for (std::int32_t value : getLongVector()) {
            writer.writeLong(value);
        }
        break;
    case kVarDoubleVector:
        for (double value : getDoubleVector()) {
            writer.writeDouble(value);
        }
        break;
    case kVarStringVector:
        for (const std::string& value : getStringVector()) {
            writer.writeString(value);
        }
        break;
    case kVarByteArray:
        writer.writeByteArray(getByteArray());
        break;
    default:
        break;
    }
    writer.flush();
}

std::string CVariant::toString() const
{
    std::string text;
    toString(text);
    return text;
}

void CVariant::makeEmptyPayload()
{
    switch (m_type) {
    case kVarBool:
        m_payload.emplace<bool>(false);
        break;
    case kVarLong:
        m_payload.emplace<std::int32_t>(0);
        break;
    case kVarFloat:
        m_payload.emplace<float>(0.0f);
        break;
    case kVarString:
        m_payload = std::make_unique<std::string>();
        break;
    case kVarLongVector:
        m_payload = std::make_unique<LongVector>();
        break;
    case kVarDoubleVector:
        m_payload = std::make_unique<DoubleVector>();
        break;
    case kVarStringVector:
        m_payload = std::make_unique<StringVector>();
        break;
    case kVarByteArray:
        m_payload = std::make_unique<BTI::CByteArray>();
        break;
    default:
        m_payload = std::monostate{};
        break;
    }
}

void CVariant::copyPayloadFrom(const CVariant& other)
{
    switch (m_type) {
    case kVarBool:
        m_payload.emplace<bool>(other.getBool());
        break;
    case kVarLong:
        m_payload.emplace<std::int32_t>(other.getLong());
        break;
    case kVarFloat:
        m_payload.emplace<float>(std::get<float>(other.m_payload));
        break;
    case kVarString:
        m_payload = std::make_unique<std::string>(other.getString());
        break;
    case kVarLongVector:
        m_payload = std::make_unique<LongVector>(other.getLongVector());
        break;
    case kVarDoubleVector:
        m_payload = std::make_unique<DoubleVector>(other.getDoubleVector());
        break;
    case kVarStringVector:
        m_payload = std::make_unique<StringVector>(other.getStringVector());
        break;
    case kVarByteArray:
        m_payload = std::make_unique<BTI::CByteArray>(other.getByteArray());
        break;
    default:
        m_payload = std::monostate{};
        break;
    }
}

void CVariant::freePayload()
{
    m_payload = std::monostate{};
    m_type = kVarNull;
}

bool CVariant::reportWrongType(std::int32_t line) const
{
    VXK_CHECK(false, kCVariantSource, line);
    return false;
}

}  // namespace PARI
