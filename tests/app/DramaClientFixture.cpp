/*
 * Runs a real client against a loopback server and gives tests the means to script replies, store
 * files and read back what was sent. One temporary folder ties the two sides together: the server
 * is given its "storage" subfolder, PutStorage writes there, and the asset-list handler scans it.
 * The server's request log feeds ApiBatches, ApiCodes, LastElement and StorageGets, so a test that
 * cares about counts clears the log between operations. Nothing moves until frames run, which
 * RunUntil does up to a time limit.
 */
#include "tests/app/DramaClientFixture.h"

#include "host/HttpService.h"
#include "net/connection/HttpRequestTransport.h"
#include "tests/net/wire/WireTestSupport.h"
#include "tests/support/FramePump.h"

#include <filesystem>
#include <fstream>

namespace Quillane::Player::DramaApp::Testing {

namespace {

// The folder is created up front because scanning a directory that does not exist throws, and the
// asset-list handler may run before a test has stored a file.
std::unique_ptr<Quillane::Server::ServerCore> MakeServer(const std::filesystem::path& folder) {
    Quillane::Server::CoreSettings settings;
    settings.storageFolder = folder / "storage";
    std::filesystem::create_directories(settings.storageFolder);
    return std::make_unique<Quillane::Server::ServerCore>(settings);
}

}  // namespace

// The initialisers rely on the order of the members in the class: temp_ comes before the server
// and the store that take paths inside it, and serverOwner_ before the reference bound to it.
DramaClientTest::DramaClientTest()
    : serverOwner_(MakeServer(temp_.Path())), server_(*serverOwner_), store_(temp_.Path() / "data") {
    // Preferences and transport are registered before the client component is added below, so they
    // are in place from its first moment.
    scoped_.Get().Set(std::make_unique<Host::Preferences>(temp_.Path() / "prefs.json"));
    scoped_.Get().Set<RequestTransport>(
        std::make_unique<HttpRequestTransport>(Host::HttpService::Transport()));
    // Sub-requests whose answer has no key of its own.
    for (const char* code :
         {"050004", "050006", "050008", "050009", "050015", "011006", "080002", "050007"}) {
        server_.SetHandler(
            code, [](const msgpack::object&) { return std::optional<Quillane::Server::PackedValue>(); });
    }
    // These are defaults; a test that calls Reply for the same code later replaces them. The
    // language 1 here is the id GiveStory uses for "en".
    Reply("050001", R"({"point":1,"ticket":2,"ruby":30,"lang":1,"identifier":"user-1"})");
    for (const char* code : {"050005", "050014", "080001", "020002"}) Reply(code, "[]");
    DramaClient::Settings settings;
    settings.server.apiUrl = server_.ApiUrl();
    settings.server.oauthUrl = server_.OauthUrl();
    settings.server.clientSecret = "loopback-client-secret";
    settings.appPackage = kPackage;
    settings.versionName = "1.0.0";
    // client_ does not own the component. Tests may point it at a second client, and Client() and
    // the helpers then use that one.
    client_ = &host_.CreateObject("client").AddComponent<DramaClient>(settings, store_);
}

// This body runs while all members are still alive. The temporary folder goes after the server and
// the store, since it is declared before them.
DramaClientTest::~DramaClientTest() {
    // The connections close before the server stops.
    Host::HttpService::Install({});
    server_.Stop();
}

std::shared_ptr<Drama::DramaData> DramaClientTest::Story(
    const std::vector<std::vector<std::string>>& chapterIds) {
    auto story = std::make_shared<Drama::DramaData>();
    story->id = "story";
    story->package = kPackage;
    // Episode ids come from the position, counted from 1: {{"c1","c2"},{"c3"}} gives "e1" with c1
    // and c2, and "e2" with c3. An empty inner list gives an episode without chapters.
    for (std::size_t i = 0; i < chapterIds.size(); ++i) {
        auto episode = std::make_shared<Drama::DramaData::Episode>();
        episode->id = "e" + std::to_string(i + 1);
        for (const std::string& id : chapterIds[i]) {
            auto chapter = std::make_shared<Drama::DramaData::Chapter>();
            chapter->id = id;
            chapter->path = id + ".chapter";
            episode->chapters.push_back(chapter);
        }
        story->episodes.push_back(episode);
    }
    return story;
}

void DramaClientTest::GiveStory(std::shared_ptr<Drama::DramaData> story) {
    DramaClient& client = Client();
    // A new object, so choice metrics from an earlier story do not carry over.
    client.dramaData = std::make_shared<DramaClient::DramaData>();
    client.dramaId = kDramaId;
    std::vector<std::optional<EpisodeRecord>> records;
    for (std::size_t i = 0; i < story->episodes.size(); ++i) {
        EpisodeRecord record;
        record.episodeId = static_cast<std::int32_t>(101 + i);
        records.emplace_back(record);
    }
    client.episodeRecords = std::move(records);
    // The story is moved only now because the loop above still reads its episodes.
    client.dramaData->drama = std::move(story);
    LanguageInfo en;
    en.id = 1;
    en.title = "en";
    LanguageInfo fr;
    fr.id = 2;
    fr.title = "fr";
    client.languages = std::vector<std::optional<LanguageInfo>>{en, fr};
    // Assigning the code directly sends no selection request, so the request log stays empty for
    // the test.
    client.languageCode = "en";
    client.currentPackage = kPackage;
}

std::string DramaClientTest::PutStorage(const std::string& name, const std::string& content) {
    const std::filesystem::path file = temp_.Path() / "storage" / name;
    // The name may contain subfolders, and an existing file of that name is overwritten.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes equal to those hashed below. The unnamed stream closes at the
    // end of this statement, so the file is complete before the caller gets the hash.
    std::ofstream(file, std::ios::binary) << content;
    return Host::Md5::Hex(content);
}

std::string DramaClientTest::PutStorage(const std::string& name, const std::vector<std::uint8_t>& content) {
    return PutStorage(name, std::string(content.begin(), content.end()));
}

void DramaClientTest::ServeAssetList() {
    const std::filesystem::path folder = temp_.Path() / "storage";
    const std::string url = server_.StorageUrl("");
    // The handler outlives this call, so it captures the folder and address by value. It scans the
    // folder at each request, which lets a test store files after installing it.
    server_.SetHandler("020002", [folder, url](const msgpack::object& request) {
        msgpack::sbuffer packed;
        // Packing the request again and reading it as JSON allows lookup by key; the request has
        // to carry "hash_list".
        msgpack::pack(packed, request);
        const nlohmann::json asked =
            nlohmann::json::from_msgpack(packed.data(), packed.data() + packed.size());
        nlohmann::json files = nlohmann::json::array();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string hash = Host::Md5::Hex(content);
            for (const auto& wanted : asked["hash_list"]) {
                // Matching is by content, so two stored files with equal bytes are both listed,
                // and a hash that no file has simply gets no entry.
                if (wanted == hash) {
                    const std::string relative =
                        std::filesystem::relative(entry.path(), folder).generic_string();
                    // An entry is a positional array, not an object: the address comes first and
                    // the hash third.
                    files.push_back({url + relative, nullptr, hash, nullptr, 1});
                }
            }
        }
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(files);
        return std::optional<Quillane::Server::PackedValue>(
            Quillane::Server::PackedValue(bytes.begin(), bytes.end()));
    });
}

Quillane::Server::PackedValue DramaClientTest::Packed(const std::string& json) {
    const WireBytes bytes = MsgpackOf(json);
    return {bytes.begin(), bytes.end()};
}

std::vector<nlohmann::json> DramaClientTest::ApiBatches() const {
    std::vector<nlohmann::json> batches;
    for (const auto& request : server_.Requests()) {
        // ApiCodes applies the same filter to the same log, so index i means the same batch in
        // both.
        if (request.path == "/api") batches.push_back(nlohmann::json::from_msgpack(request.body));
    }
    return batches;
}

std::vector<std::vector<std::string>> DramaClientTest::ApiCodes() const {
    std::vector<std::vector<std::string>> codes;
    for (const auto& request : server_.Requests()) {
        if (request.path == "/api") codes.push_back(request.codes);
    }
    return codes;
}

nlohmann::json DramaClientTest::LastElement(const std::string& code) const {
    const std::vector<nlohmann::json> batches = ApiBatches();
    // Batches are searched from the newest, but within one batch the first match wins. Without a
    // match the result is a null JSON value, so a comparison on one of its keys fails instead of
    // throwing.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        for (const auto& element : *batch) {
            if (element.is_object() && element.value("id", "") == code) return element;
        }
    }
    return nullptr;
}

std::size_t DramaClientTest::StorageGets() const {
    std::size_t count = 0;
    for (const auto& request : server_.Requests()) {
        // A prefix test: "/storage/manifest.xml" counts, "/api" does not.
        if (request.path.rfind("/storage/", 0) == 0) ++count;
    }
    return count;
}

bool DramaClientTest::RunUntil(const std::function<bool()>& done) {
    // The limit ends the wait for a condition that does not come true, so a lost callback fails
    // the test instead of hanging it.
    return Quillane::Testing::RunFramesUntil(host_, done, std::chrono::seconds(20));
}

}  // namespace Quillane::Player::DramaApp::Testing
