#include "EBYI/CMsgEBYStitchData.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYStitchData, "CMsgEBYStitchData", 8);

namespace EBYI {

// Stands in the attribute for the counted stitch data: writes the held
// object (an empty one when there is none) and reads into a new one.
class CMsgEBYStitchData::CStitchDataStreamer : public SERI::IComplexType {
public:
    explicit CStitchDataStreamer(CEBYStitchesRef& slot) : m_slot(slot) {}

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override
    {
        CEBYStitchesRef stitchData(new CEBYStitches());
        stitchData->read(in);
        m_slot = stitchData;
        return in;
    }
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override
    {
        if (m_slot.isNull()) {
            CEBYStitches empty;
            return empty.write(out);
        }
        return m_slot->write(out);
    }
    const char* getClassName() const override { return CEBYStitches::kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

private:
    CEBYStitchesRef& m_slot;
};

std::uint32_t CMsgEBYStitchData::CMsgEBYStitchDataSender::sendMsgEBYStitchData(CEBYStitches* stitchData)
{
    auto* message = new CMsgEBYStitchData();
    message->m_stitchData.reset(stitchData);
    return send(message);
}

void CMsgEBYStitchData::describe(SERI::ISerContext& context)
{
    CStitchDataStreamer streamer(m_stitchData);
    context.streamComplexAttribute(SERI::CComplexAttribute("StitchData", streamer));
}

}  // namespace EBYI
