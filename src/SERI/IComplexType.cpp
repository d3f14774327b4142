/*
 * Frames an object's `describe` between `beginObject` and `endObject`, for reading and writing
 * alike. The context obtained at the start must go back to the same streamer at the end.
 */
#include "SERI/IComplexType.h"

#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

namespace SERI {

IInputStreamer& IComplexType::read(IInputStreamer& in)
{
    ISerContext& context = in.beginObject();
    describe(context);
    in.endObject(context);
    return in;
}

IOutputStreamer& IComplexType::write(IOutputStreamer& out)
{
    ISerContext& context = out.beginObject();
    describe(context);
    out.endObject(context);
    return out;
}

}  // namespace SERI
