#pragma once

#include "tools/server/DramaLibrary.h"
#include "tools/server/ServerCore.h"

namespace Quillane::Server {

// The answers that are the same for every reader: the drama records, languages and text
// tables, constants, asset and manifest lists, the login's fixed parts, and the reports.
class CatalogueHandlers {
public:
    CatalogueHandlers(ServerCore& core, const DramaLibrary& library);
    void Install();

private:
    // The drama a request is about by its "X-packagename" header; the first one without it.
    const DramaFolder& DramaOf(const ApiCall& call) const;

    ServerCore& core_;
    const DramaLibrary& library_;
};

}  // namespace Quillane::Server
