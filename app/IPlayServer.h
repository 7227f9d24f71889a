#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LocalProduct.h"
#include "app/LoginRewards.h"
#include "app/PlayerStatus.h"
#include "app/SaveData.h"

namespace Quillane::Player::DramaApp {

// What a playing chapter asks of the server: the premium choices' products and their
// purchase, the save upload, the chapter's end and the ways on to another chapter. Each
// operation ends with exactly one of its two callbacks, on a later frame or at once.
class IPlayServer {
public:
    using SavePtr = std::shared_ptr<SaveData>;
    using OnFailure = std::function<void(std::string text)>;
    using Products = std::vector<LocalProduct>;

    virtual ~IPlayServer() = default;

    virtual void GetLocalProducts(std::function<void(const Products&)> onFinished, OnFailure onFailure) = 0;
    virtual void RequestLocalPurchase(std::optional<std::string> productKey, std::int32_t count,
                                      std::function<void(const Products&, const PlayerStatus&)> onFinished,
                                      OnFailure onFailure) = 0;
    virtual void SaveGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                                  OnFailure onFailure) = 0;
    virtual void EndChapter(SavePtr save,
                            std::function<void(const LoginRewards&, const PlayerStatus&)> onFinished,
                            OnFailure onFailure) = 0;
    virtual void NextChapter(SavePtr save, std::function<void(SavePtr, const PlayerStatus&)> onFinished,
                             OnFailure onFailure) = 0;
    // No status when the server deleted the save instead of restarting the first chapter.
    virtual void RestartChapter(SavePtr save,
                                std::function<void(SavePtr, const std::optional<PlayerStatus>&)> onFinished,
                                OnFailure onFailure) = 0;
    virtual void ResetGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                                   OnFailure onFailure) = 0;

protected:
    IPlayServer() = default;
    IPlayServer(const IPlayServer&) = default;
    IPlayServer& operator=(const IPlayServer&) = default;
};

}  // namespace Quillane::Player::DramaApp
