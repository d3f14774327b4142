// Fuzz target: an operand tree from outside (element files, host messages), in the XML file dialect and the binary form, then evaluated, copied and written again.

#include "USPModel/COperandFactory.h"
#include "USPModel/IOperand.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// One operand of any class, created by the class name in the input.
class COperandHolder : public SERI::IComplexType {
public:
    explicit COperandHolder(USP::COperandFactory& factory) : m_factory(&factory) {}
    // An operand nobody took is deleted with its holder.
    ~COperandHolder() override { adopt(); }
    COperandHolder(const COperandHolder&) = delete;
    COperandHolder& operator=(const COperandHolder&) = delete;

    const char* getClassName() const override { return "OperandHolder"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamComplexAttribute(SERI::CComplexAttribute("Operand", m_operand, m_factory));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    USP::IOperand* getOperand() const { return m_operand; }
    // The caller holds the operand from now on.
    USP::COperandRef adopt()
    {
        USP::COperandRef held(m_operand);
        m_operand = nullptr;
        return held;
    }

private:
    USP::COperandFactory* m_factory{nullptr};
    USP::IOperand* m_operand{nullptr};
};

// Only what was read without error is used, as the readers of element files do.
void exercise(COperandHolder& holder, const SERI::IStreamer& streamer)
{
    if (holder.getOperand() == nullptr || streamer.getState() != SERI::kStateGood) {
        return;
    }
    {
        std::string text;
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLENVStreamer out(writer);
        out.streamComplexType(holder);
    }
    const USP::COperandRef operand = holder.adopt();
    double value = 0.0;
    operand->getValue(value);
    operand->isValid();
    const USP::COperandRef copy = operand->makeCopy();
    copy->getValue(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const void* bytes = data != nullptr ? static_cast<const void*>(data) : "";
    USP::COperandFactory factory;
    {
        COperandHolder holder(factory);
        SERI::CBinaryBufferReader reader(bytes, static_cast<std::int32_t>(size));
        SERI::CByteStream2Obj streamer(reader);
        streamer.streamComplexType(holder);
        exercise(holder, streamer);
    }
    {
        COperandHolder holder(factory);
        SERI::CStringBufferReader reader(static_cast<const char*>(bytes), static_cast<std::int32_t>(size));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(holder);
        exercise(holder, streamer);
    }
    return 0;
}
