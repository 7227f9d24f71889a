/*
 * Assembles the server from its parts: the dramas, the state database, the core that takes the
 * calls, and the two handler groups that install themselves in that core. The handlers use the
 * library and the store by reference, so construction and shutdown follow a fixed order.
 */
#include "tools/server/DramaServer.h"

#include <chrono>
#include <stdexcept>

namespace Quillane::Server {
namespace {

std::string DatabasePath(const std::filesystem::path& folder) {
    if (folder.empty()) return ":memory:";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false for a folder that already exists, so success is judged
    // by the error code and by what is now there.
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error("the data folder " + folder.string() + " could not be made");
    // The database holds the readers' saves: the folder is the owner's alone.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
    if (error) throw std::runtime_error("the data folder " + folder.string() + " could not be made private");
    return (folder / DramaServer::kDatabaseName).string();
}

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

DramaServer::DramaServer(DramaServerSettings settings, ProgressHandlers::Clock clock)
    : library_(settings.dramaFolders),
      store_(std::make_shared<ServerStore>(DatabasePath(settings.dataFolder))) {
    if (library_.Dramas().empty()) throw std::runtime_error("no drama folder was given");
    core_ = std::make_unique<ServerCore>(std::move(settings.core), store_);
    core_->SetBatchScope(store_);
    // Capturing this is sound because the class cannot be copied or moved, so library_ keeps its
    // address.
    core_->SetStorageLookup([this](const std::string& path) { return library_.Find(path); });
    catalogue_ = std::make_unique<CatalogueHandlers>(*core_, library_);
    catalogue_->Install();
    progress_ = std::make_unique<ProgressHandlers>(
        *core_, library_, *store_, clock ? std::move(clock) : ProgressHandlers::Clock(SystemSeconds));
    progress_->Install();
}

DramaServer::~DramaServer() {
    // Members are destroyed in reverse order, the handlers before the core. Calls must end first,
    // because the installed lambdas point into those handlers.
    core_->Stop();
}

}  // namespace Quillane::Server
