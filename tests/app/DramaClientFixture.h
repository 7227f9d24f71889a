#pragma once

#include "app/DramaClient.h"
#include "host/Host.h"
#include "host/Md5.h"
#include "host/Preferences.h"
#include "host/ScopedContext.h"
#include "resources/userdata/UserDataStore.h"
#include "tests/support/TempDir.h"
#include "tools/server/ServerCore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp::Testing {

// A fault switch of the server: an "X-Status", or an HTTP error status, for times requests.
inline Quillane::Server::Fault Fault(std::optional<int> xStatus, int httpStatus, int times = -1) {
    Quillane::Server::Fault fault;
    fault.xStatus = xStatus;
    fault.httpStatus = httpStatus;
    fault.times = times;
    return fault;
}

// What reached the callbacks of one operation.
template <class Result>
struct Outcome {
    std::optional<Result> result;
    std::optional<std::string> failure;
    int calls = 0;
    bool Done() const { return calls > 0; }
};

// A data client on its own scene object, talking over loopback to the fixture server, which
// also serves the storage files the test puts there. Preferences, the user data store and
// the storage live in a temporary folder.
class DramaClientTest : public ::testing::Test {
public:
    static constexpr const char* kPackage = "com.example.story";
    static constexpr std::int32_t kDramaId = 7;

    DramaClientTest();
    ~DramaClientTest() override;

    // A client made with the fixture server's addresses (made once by the fixture).
    DramaClient& Client() { return *client_; }

    // A story of episodes "e1", "e2", ... whose chapters have the given ids, each chapter's
    // script at "<id>.chapter".
    static std::shared_ptr<Drama::DramaData> Story(const std::vector<std::vector<std::string>>& chapterIds);
    // Hands the client a story as a login would, with episode records 101, 102, ... and the
    // languages "en" (id 1) and "fr" (id 2); "en" is chosen.
    void GiveStory(std::shared_ptr<Drama::DramaData> story);

    // Puts a file in the storage; the result is its MD5.
    std::string PutStorage(const std::string& name, const std::string& content);
    std::string PutStorage(const std::string& name, const std::vector<std::uint8_t>& content);
    // Answers the asset-list request with every stored file whose hash is asked for.
    void ServeAssetList();

    static Quillane::Server::PackedValue Packed(const std::string& json);
    void Reply(const std::string& code, const std::string& json) { server_.SetReply(code, Packed(json)); }
    // The batches posted to the API, in order, as JSON.
    std::vector<nlohmann::json> ApiBatches() const;
    std::vector<std::vector<std::string>> ApiCodes() const;
    // The element of the last batch with this code.
    nlohmann::json LastElement(const std::string& code) const;
    std::size_t StorageGets() const;

    // Runs frames until the outcome has a call, then a few more to catch a second one.
    template <class R>
    bool Wait(const std::shared_ptr<Outcome<R>>& outcome) {
        const bool done = RunUntil([&] { return outcome->Done(); });
        host_.RunFrames(3);
        return done;
    }
    bool RunUntil(const std::function<bool()>& done);

    template <class R>
    static std::function<void(std::string)> Failed(const std::shared_ptr<Outcome<R>>& outcome) {
        return [outcome](std::string text) {
            ++outcome->calls;
            outcome->failure = std::move(text);
        };
    }
    template <class R>
    static std::function<void(R)> Finished(const std::shared_ptr<Outcome<R>>& outcome) {
        return [outcome](R value) {
            ++outcome->calls;
            outcome->result = std::move(value);
        };
    }

    Host::ScopedContext scoped_;
    Host::Host host_{scoped_.Get()};
    Quillane::Testing::TempDir temp_;
    std::unique_ptr<Quillane::Server::ServerCore> serverOwner_;
    Quillane::Server::ServerCore& server_;
    UserDataStore store_;
    DramaClient* client_ = nullptr;
};

}  // namespace Quillane::Player::DramaApp::Testing
