#pragma once

#include "tools/server/CatalogueHandlers.h"
#include "tools/server/DramaLibrary.h"
#include "tools/server/ProgressHandlers.h"
#include "tools/server/ServerCore.h"
#include "tools/server/ServerStore.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Quillane::Server {

struct DramaServerSettings {
    CoreSettings core;
    std::vector<std::filesystem::path> dramaFolders;
    // Folder of the state database; empty: the state lasts as long as the server.
    std::filesystem::path dataFolder;
};

// The loopback server with its dramas and its readers' state: what quillane-server runs,
// and what tests run in their own process.
class DramaServer {
public:
    static constexpr const char* kDatabaseName = "quillane-server.db";

    // Throws std::runtime_error when a drama folder, the data folder or the port fails.
    explicit DramaServer(DramaServerSettings settings, ProgressHandlers::Clock clock = {});
    // Stops answering before the handlers go.
    ~DramaServer();
    DramaServer(const DramaServer&) = delete;
    DramaServer& operator=(const DramaServer&) = delete;

    ServerCore& Core() { return *core_; }
    ServerStore& Store() { return *store_; }
    const DramaLibrary& Library() const { return library_; }

private:
    DramaLibrary library_;
    std::shared_ptr<ServerStore> store_;
    std::unique_ptr<ServerCore> core_;
    std::unique_ptr<CatalogueHandlers> catalogue_;
    std::unique_ptr<ProgressHandlers> progress_;
};

}  // namespace Quillane::Server
