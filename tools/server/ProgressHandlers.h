#pragma once

#include "tools/server/DramaLibrary.h"
#include "tools/server/ServerCore.h"
#include "tools/server/ServerStore.h"

#include <cstdint>
#include <functional>

namespace Quillane::Server {

// The answers that hold a reader's own state: status and language, saves and nicknames,
// the tickets a chapter costs, the chapter bonus, and premium-choice purchases. A call the
// reader's balance does not cover refuses its whole batch with the server-error status.
class ProgressHandlers {
public:
    using Clock = std::function<std::int64_t()>;  // Unix seconds

    ProgressHandlers(ServerCore& core, const DramaLibrary& library, ServerStore& store, Clock clock);
    void Install();

    static constexpr int kRefused = 2;

private:
    Balance BalanceOf(const std::string& user);
    // Takes one ticket of the reader's; false, taking none, when the balance has none.
    bool SpendTicket(const std::string& user);
    const DramaFolder& Drama(const std::optional<std::string>& dramaId) const;
    // A chapter of the drama by its episode's server id and its 1-based position.
    static bool HasChapter(const DramaFolder& drama, std::int32_t episodeId, std::int32_t chapter);
    static bool IsFirstChapter(const DramaFolder& drama, std::int32_t episodeId, std::int32_t chapter);

    ServerCore& core_;
    const DramaLibrary& library_;
    ServerStore& store_;
    Clock clock_;
};

}  // namespace Quillane::Server
