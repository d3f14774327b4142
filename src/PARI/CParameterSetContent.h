// The "Content" collection of a parameter set: one "Element" holding a "Parameter" per id.
#pragma once

#include "SERI/ICollectionAttribute.h"

namespace PARI {

class IParameterSet;

// A collection kind of the set's own over its id map: no separate key, the
// id is read from the parameter. The count read is used only while the
// streamer stays good, so it never sizes anything by itself.
class CParameterSetContent : public SERI::ICollectionAttribute {
public:
    explicit CParameterSetContent(IParameterSet& set);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

private:
    IParameterSet* m_set{nullptr};
};

}  // namespace PARI
