/*
 * Chooses the reader class for a format, lets it fill a fresh design from the byte stream, and
 * judges the outcome by the stream rather than by a return value. The stream carries the refusal,
 * so it has to be asked after the read and before the design is handed out. A refused design is
 * deleted here; an accepted one passes to the caller, who then owns it.
 */
#include "UEPExp/ForeignDesignReader.h"

#include "UEPExp/CDSTDesign.h"
#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/CForeignDesignBuilder.h"
#include "UEPExp/CJEFDesign.h"
#include "UEPExp/CPCSDesign.h"
#include "UEPExp/CPECDesign.h"
#include "UEPExp/CPESDesign.h"
#include "UEPExp/CSEWDesign.h"
#include "UEPExp/CXXXDesign.h"

namespace UEPExp {

namespace {

// The reader reads through its own `readExpStream`, whichever class it is.
template <typename TDesign> CDesign* readAs(OMThread* context, CDesignByteStream& stream)
{
    // The design comes back even when the stream was refused halfway, so the caller must check the
    // stream before using it.
    auto* design = new TDesign(context);
    design->readExpStream(stream, 0, 0);
    return design;
}

}  // namespace

const char* foreignFormatName(EDesignFormat format)
{
    switch (format) {
    case EDesignFormat::kDst:
        return "DST";
    case EDesignFormat::kPes:
        return "PES";
    case EDesignFormat::kPec:
        return "PEC";
    case EDesignFormat::kJef:
        return "JEF";
    case EDesignFormat::kPcs:
        return "PCS";
    case EDesignFormat::kSew:
        return "SEW";
    case EDesignFormat::kXxx:
        return "XXX";
    case EDesignFormat::kExp:
        return "EXP";
    case EDesignFormat::kNone:
        break;
    }
    return "none";
}

CDesign* readForeignDesign(EDesignFormat format, OMThread* context, const std::uint8_t* bytes, std::size_t size,
                           std::string& refusal)
{
    CDesignByteStream stream(bytes, size);
    CDesign* design = nullptr;
    switch (format) {
    case EDesignFormat::kDst:
        design = readAs<CDSTDesign>(context, stream);
        break;
    case EDesignFormat::kPes:
        design = readAs<CPESDesign>(context, stream);
        break;
    case EDesignFormat::kPec:
        design = readAs<CPECDesign>(context, stream);
        break;
    case EDesignFormat::kJef:
        design = readAs<CJEFDesign>(context, stream);
        break;
    case EDesignFormat::kPcs:
        design = readAs<CPCSDesign>(context, stream);
        break;
    case EDesignFormat::kSew:
        design = readAs<CSEWDesign>(context, stream);
        break;
    case EDesignFormat::kXxx:
        design = readAs<CXXXDesign>(context, stream);
        break;
    // These two return before any design is allocated, so there is nothing to delete. The switch
    // has no default label, which lets a compiler warn when a new format is not handled.
    case EDesignFormat::kExp:
    case EDesignFormat::kNone:
        refusal = std::string(foreignFormatName(format)) + ": no reader of a foreign format";
        return nullptr;
    }
    if (stream.isRefused()) {
        delete design;
        // This one reason goes out bare, without format name or offset; every other reason gets
        // both in front. On success `refusal` is left as the caller passed it.
        refusal = stream.getRefusedReason() == CForeignDesignBuilder::kShortOfCoordinates
                      ? std::string(CForeignDesignBuilder::kShortOfCoordinates)
                      : std::string(foreignFormatName(format)) + " at offset " +
                            std::to_string(stream.getRefusedOffset()) + ": " + stream.getRefusedReason();
        return nullptr;
    }
    return design;
}

}  // namespace UEPExp
