/*
 * Hands each request of a playing chapter to the DramaClient method of the same name, moving the
 * callbacks along unchanged. It keeps no state of its own besides the reference to the client, so
 * results, failures and their timing are entirely the client's. IndividualDrama makes one before
 * its first ChapterPlay and passes it on as a plain pointer.
 */
#pragma once

#include "app/DramaClient.h"
#include "app/IPlayServer.h"

namespace Quillane::Player::DramaApp {

// What a playing chapter asks of the server, answered by the data client.
class DramaPlayServer final : public IPlayServer {
public:
    // The client is not owned and has to outlive this object.
    explicit DramaPlayServer(DramaClient& client) : client_(client) {}

    void GetLocalProducts(std::function<void(const Products&)> onFinished, OnFailure onFailure) override {
        client_.GetLocalProducts(std::move(onFinished), std::move(onFailure));
    }
    void RequestLocalPurchase(std::optional<std::string> productKey, std::int32_t count,
                              std::function<void(const Products&, const PlayerStatus&)> onFinished,
                              OnFailure onFailure) override {
        client_.RequestLocalPurchase(std::move(productKey), count, std::move(onFinished),
                                     std::move(onFailure));
    }
    // The pointer is moved on, not the data behind it: the client works on the same SaveData
    // object the caller passed, so a caller that goes on changing its save should pass a copy, as
    // IndividualDrama::UploadSave does.
    void SaveGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                          OnFailure onFailure) override {
        client_.SaveGameProgress(std::move(save), std::move(onFinished), std::move(onFailure));
    }
    void EndChapter(SavePtr save, std::function<void(const LoginRewards&, const PlayerStatus&)> onFinished,
                    OnFailure onFailure) override {
        client_.EndChapter(std::move(save), std::move(onFinished), std::move(onFailure));
    }
    void NextChapter(SavePtr save, std::function<void(SavePtr, const PlayerStatus&)> onFinished,
                     OnFailure onFailure) override {
        client_.NextChapter(std::move(save), std::move(onFinished), std::move(onFailure));
    }
    void RestartChapter(SavePtr save,
                        std::function<void(SavePtr, const std::optional<PlayerStatus>&)> onFinished,
                        OnFailure onFailure) override {
        client_.RestartChapter(std::move(save), std::move(onFinished), std::move(onFailure));
    }
    void ResetGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                           OnFailure onFailure) override {
        client_.ResetGameProgress(std::move(save), std::move(onFinished), std::move(onFailure));
    }

private:
    DramaClient& client_;
};

}  // namespace Quillane::Player::DramaApp
