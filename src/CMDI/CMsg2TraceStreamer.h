// Writes a command (or any serialisable object) as the one-line text of its trace lines.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/IOutputStreamer.h"

#include <cstdint>
#include <string>

namespace CMDI {

class ICmd;

// The class name, then each attribute: a simple one as "name=value" in the
// text writer's forms, a set complex one (when nested objects are shown) as
// "name: class" followed by its own attributes, a collection as
// "name[count]". Attributes are separated by two blanks per nesting level.
class CMsg2TraceStreamer : public SERI::IOutputStreamer {
public:
    CMsg2TraceStreamer(std::string& target, bool showNested);

    // The text of `command`; nested objects only when the command is plain
    // and `withNested` is set.
    static std::string describe(ICmd& command, bool withNested);
    static std::string describeObject(SERI::IComplexType& object, bool withNested);

    void flush() override {}
    SERI::ISerContext& beginObject() override { return m_context; }
    void endObject(SERI::ISerContext& /*context*/) override {}
    std::int32_t getPosition() const override { return static_cast<std::int32_t>(m_target->size()); }
    bool isGood() const override { return getState() == SERI::kStateGood; }
    void seek(std::int32_t /*position*/) override {}

    IOutputStreamer& writeChar(char value) override;
    IOutputStreamer& writeByteArray(const BTI::CByteArray& value) override;
    IOutputStreamer& writeBool(bool value) override;
    IOutputStreamer& writeUChar(std::uint8_t value) override;
    void writeComplexAttribute(SERI::CComplexAttribute& attribute) override;
    IOutputStreamer& writeString(const std::string& value) override;
    IOutputStreamer& writeDouble(double value) override;
    IOutputStreamer& writeFloat(float value) override;
    IOutputStreamer& writeLong(std::int32_t value) override;
    IOutputStreamer& writeULong(std::uint32_t value) override;
    IOutputStreamer& writeShort(std::int16_t value) override;
    IOutputStreamer& writeUShort(std::uint16_t value) override;
    void writeSimpleAttribute(SERI::ISimpleAttribute& attribute) override;
    void writeCollection(SERI::ICollectionAttribute& collection) override;
    void writeComplexType(SERI::IComplexType& object) override;
    std::int32_t writeRaw(const char* text, std::int32_t length) override;

private:
    template <typename Write> IOutputStreamer& appendValue(Write&& write);
    void appendSeparator();

    std::string* m_target{nullptr};
    bool m_showNested{false};
    std::int32_t m_level{1};
    SERI::CSContext m_context;
};

}  // namespace CMDI
