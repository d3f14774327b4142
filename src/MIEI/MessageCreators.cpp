/*
 * Leaves the registration to the knob message class, which supplies its own creator.
 */
#include "MIEI/MessageCreators.h"

#include "MIEI/CMsgMIEEncoderValueChanged.h"

namespace MIEI {

void registerMessageCreators()
{
    CMsgMIEEncoderValueChanged::registerCreator();
}

}  // namespace MIEI
