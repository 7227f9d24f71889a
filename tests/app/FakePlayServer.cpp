/*
 * Plays the server for tests that decide when and how a request ends. A request is recorded as a
 * Call and, except for the product list, stays open until Succeed or Fail settles it by name.
 * Replies built from members such as status, rewards or nextSave are read at that moment, so a
 * test may set them after the request. calls_ and open_ run in parallel and must grow together,
 * since an index in one is used in the other.
 */
#include "tests/app/FakePlayServer.h"

#include <memory>
#include <utility>

namespace Quillane::Player::DramaApp::Testing {

FakePlayServer::Call& FakePlayServer::Open(std::string operation, SavePtr save) {
    calls_.push_back(Call{std::move(operation), std::move(save), {}, {}, {}});
    open_.push_back(true);
    // The reference is meant for filling in succeed and fail straight away, before another call is
    // added.
    return calls_.back();
}

void FakePlayServer::GetLocalProducts(std::function<void(const Products&)> onFinished, OnFailure onFailure) {
    calls_.push_back(Call{"products", nullptr, {}, {}, {}});
    // Closed from the start because the answer is given at once, so Succeed and Fail pass over it.
    // It is recorded before the callback runs, which keeps the order right if the callback sends a
    // request of its own.
    open_.push_back(false);
    if (products)
        onFinished(*products);
    else
        onFailure("the product list did not load");
}

void FakePlayServer::RequestLocalPurchase(
    std::optional<std::string> productKey, std::int32_t,
    std::function<void(const Products&, const PlayerStatus&)> onFinished, OnFailure onFailure) {
    const std::string key = productKey.value_or("");
    // The key is part of the name, so purchases are settled separately, as in "purchase gown".
    // Without a key the name is "purchase " with its trailing space.
    Call& call = Open("purchase " + key, nullptr);
    call.productKey = key;
    call.succeed = [this, key, onFinished] {
        // A purchaseReply is sent as it stands. Otherwise the reply is a copy of products with num
        // set to 1 for the key bought; products itself does not change, so a later product list
        // shows the old number.
        Products reply = purchaseReply ? *purchaseReply : products.value_or(Products{});
        if (!purchaseReply)
            for (LocalProduct& product : reply)
                if (product.productKey == key) product.num = 1;
        onFinished(reply, status);
    };
    call.fail = std::move(onFailure);
}

void FakePlayServer::SaveGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                                      OnFailure onFailure) {
    Call& call = Open("upload", save);
    // An upload hands back the save it was given and ignores nextSave.
    call.succeed = [save, onFinished] { onFinished(save); };
    call.fail = std::move(onFailure);
}

void FakePlayServer::EndChapter(SavePtr save,
                                std::function<void(const LoginRewards&, const PlayerStatus&)> onFinished,
                                OnFailure onFailure) {
    Call& call = Open("end", save);
    call.succeed = [this, onFinished] { onFinished(rewards, status); };
    call.fail = std::move(onFailure);
}

void FakePlayServer::NextChapter(SavePtr save, std::function<void(SavePtr, const PlayerStatus&)> onFinished,
                                 OnFailure onFailure) {
    Call& call = Open("next", save);
    // Without a nextSave the caller gets its own save back.
    call.succeed = [this, save, onFinished] { onFinished(nextSave ? nextSave : save, status); };
    call.fail = std::move(onFailure);
}

void FakePlayServer::RestartChapter(
    SavePtr save, std::function<void(SavePtr, const std::optional<PlayerStatus>&)> onFinished,
    OnFailure onFailure) {
    Call& call = Open("restart", save);
    call.succeed = [this, save, onFinished] { onFinished(nextSave ? nextSave : save, status); };
    call.fail = std::move(onFailure);
}

void FakePlayServer::ResetGameProgress(SavePtr save, std::function<void(SavePtr)> onFinished,
                                       OnFailure onFailure) {
    Call& call = Open("reset", save);
    call.succeed = [this, save, onFinished] { onFinished(nextSave ? nextSave : save); };
    call.fail = std::move(onFailure);
}

std::vector<std::string> FakePlayServer::Operations() const {
    std::vector<std::string> names;
    for (const Call& call : calls_) names.push_back(call.operation);
    return names;
}

bool FakePlayServer::Succeed(const std::string& operation) {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        // Takes the oldest open call of that name, so two open uploads are settled in the order
        // they were made. With none open the result is false.
        if (!open_[i] || calls_[i].operation != operation) continue;
        open_[i] = false;
        // The call is closed and its function copied before it runs, because the callback may send
        // a new request: that can move the entries of calls_, and a nested Succeed must not find
        // this call again.
        const auto succeed = calls_[i].succeed;
        succeed();
        return true;
    }
    return false;
}

bool FakePlayServer::Fail(const std::string& operation, std::string error) {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (!open_[i] || calls_[i].operation != operation) continue;
        open_[i] = false;
        // Copied for the same reason as in Succeed.
        const auto fail = calls_[i].fail;
        fail(std::move(error));
        return true;
    }
    return false;
}

const FakePlayServer::Call* FakePlayServer::Last(const std::string& operation) const {
    // Searches from the newest call back, settled or not, and gives null if there is none. The
    // pointer leads into calls_, so it should be read before another request is made.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->operation == operation) return &*it;
    return nullptr;
}

}  // namespace Quillane::Player::DramaApp::Testing
