#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/IPlayServer.h"

namespace Quillane::Player::DramaApp::Testing {

// A server for the play flow that answers only when the test says so: each request is kept
// with its callbacks until Succeed or Fail; product lists may be answered at once.
class FakePlayServer final : public IPlayServer {
public:
    struct Call {
        std::string operation;
        SavePtr save;
        std::string productKey;
        std::function<void()> succeed;
        std::function<void(std::string)> fail;
    };

    void GetLocalProducts(std::function<void(const Products&)> onFinished, OnFailure onFailure) override;
    void RequestLocalPurchase(std::optional<std::string> productKey, std::int32_t count,
                              std::function<void(const Products&, const PlayerStatus&)> onFinished,
                              OnFailure onFailure) override;
    void SaveGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                          OnFailure onFailure) override;
    void EndChapter(SavePtr save, std::function<void(const LoginRewards&, const PlayerStatus&)> onFinished,
                    OnFailure onFailure) override;
    void NextChapter(SavePtr save, std::function<void(SavePtr, const PlayerStatus&)> onFinished,
                     OnFailure onFailure) override;
    void RestartChapter(SavePtr save,
                        std::function<void(SavePtr, const std::optional<PlayerStatus>&)> onFinished,
                        OnFailure onFailure) override;
    void ResetGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                           OnFailure onFailure) override;

    // The names of the requests made, in order ("products", "purchase gold", "end", ...).
    std::vector<std::string> Operations() const;
    // Answers the oldest open request of that operation; false when there is none.
    bool Succeed(const std::string& operation);
    bool Fail(const std::string& operation, std::string error = "network error");
    const Call* Last(const std::string& operation) const;

    // Product lists are answered at once with these; none fails them.
    std::optional<Products> products = Products{};
    // The purchase's reply list; none: the products with the bought one owned.
    std::optional<Products> purchaseReply;
    PlayerStatus status;
    LoginRewards rewards;
    // The save each ending request returns; none: the sent save, for the next chapter.
    SavePtr nextSave;

private:
    Call& Open(std::string operation, SavePtr save);
    std::vector<Call> calls_;
    std::vector<bool> open_;
};

}  // namespace Quillane::Player::DramaApp::Testing
