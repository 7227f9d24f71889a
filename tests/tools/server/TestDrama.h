#pragma once

#include "net/wire/WireDecoder.h"
#include "net/wire/WireEncoder.h"
#include "tools/server/DramaServer.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace Quillane::Testing {

// A small drama folder: episode 101 of two chapters and episode 202 of one, languages en (1)
// and fr (2), the products "gold" (5 rubies, chapter 1) and "door" (2 tickets, chapter 2);
// readers start with 6 rubies and 1 ticket, a chapter pays 1 ticket and 2 rubies; every
// file needs the storage key "k3y".
void WriteTestDrama(const std::filesystem::path& folder);

// A reader talking to a drama server in memory, with the app's own batch records.
class TestReader {
public:
    TestReader(Server::DramaServer& server, std::string user) : server_(server), user_(std::move(user)) {}

    template <class Reply, class Batch>
    std::pair<int, std::optional<Reply>> Send(const Batch& batch, const Host::HttpHeaders& headers = {}) {
        const Player::DramaApp::WireBytes bytes = Player::DramaApp::WireEncoder::Encode(batch);
        const Server::ServerCore::Dispatched answer =
            server_.Core().Dispatch(user_, headers, std::string(bytes.begin(), bytes.end()));
        if (answer.xStatus != 1) return {answer.xStatus, std::nullopt};
        const auto* data = reinterpret_cast<const std::uint8_t*>(answer.body.data());
        auto decoded = Player::DramaApp::WireDecoder::Decode<Reply>(std::span(data, answer.body.size()));
        return {decoded.ok ? 1 : 127, std::move(decoded.record)};
    }

    // The reader's balance as the server's status reply gives it: (ruby, ticket).
    std::pair<int, int> Balance();

private:
    Server::DramaServer& server_;
    std::string user_;
};

}  // namespace Quillane::Testing
