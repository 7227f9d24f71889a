/*
 * Answers the API codes whose replies come from the drama library or are fixed, not from a
 * reader's state. Install registers the handlers with the server core by code; a call then finds a
 * drama where it needs one, fills the reply's records and packs them. ManifestOf and RecordOf turn
 * a drama folder into the records sent. A drama asked for by id, package or language and not found
 * refuses the whole batch with status 2.
 */
#include "tools/server/CatalogueHandlers.h"

#include "net/api/AnalyticsApi.h"
#include "net/api/AssetListApi.h"
#include "net/api/DramaInfoApi.h"
#include "net/api/LanguagesApi.h"
#include "net/api/ManifestListApi.h"
#include "net/api/ReportRecords.h"
#include "net/api/StartupApi.h"
#include "net/api/TranslationsApi.h"
#include "tools/server/WireCodec.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Quillane::Server {
namespace {

namespace Api = Player::DramaApp;

// 020001 comes by package name in the login and by drama id on its own.
struct DramaLookupRequest {
    // An absent package name sends the lookup to dramaId; when both come, the name decides, even
    // if the library does not know it.
    Api::String packageName;
    Api::String dramaId;

    static constexpr auto WireMembers() {
        return Api::WireMap(Api::WireId("020001"),
                            Api::WireKey("package_name", &DramaLookupRequest::packageName),
                            Api::WireKey("drama_id", &DramaLookupRequest::dramaId));
    }
};

// Sends the storage key along with the url, since GETs for the drama's files must carry it.
// Version and serial are the description's, while the hash is the folder's.
Api::ManifestEntry ManifestOf(const ServerCore& core, const DramaFolder& drama) {
    const DramaDescription& description = drama.Description();
    Api::ManifestEntry entry;
    entry.dramaId = description.dramaId;
    entry.url = core.StorageUrl(DramaLibrary::StoragePath(drama, DramaFolder::ManifestPath()));
    entry.hash = drama.ManifestHash();
    entry.key = description.storageKey;
    entry.version = description.version;
    entry.serial = description.serial;
    return entry;
}

Api::DramaRecord RecordOf(const ServerCore& core, const DramaFolder& drama) {
    const DramaDescription& description = drama.Description();
    Api::DramaRecord record;
    record.dramaId = description.dramaId;
    record.version = description.version;
    record.serial = description.serial;
    record.title = description.title;
    record.packageName = description.package;
    record.sex = static_cast<Api::DramaSex>(description.sex);
    // The list is optional and starts absent; emplace has to come before the pushes below.
    record.episodeList.emplace();
    for (std::size_t i = 0; i < description.episodes.size(); ++i) {
        const DramaDescription::Episode& episode = description.episodes[i];
        Api::EpisodeRecord entry;
        entry.episodeId = episode.episodeId;
        entry.title = episode.title;
        // Numbers the episodes by their place in the description, from 1: ids 40 and 12 in that
        // order get story ids 1 and 2, so reordering them in "server.json" renumbers them.
        entry.storyId = static_cast<std::int32_t>(i + 1);
        entry.chapterNum = static_cast<std::int32_t>(episode.chapters.size());
        entry.dramaId = description.dramaId;
        record.episodeList->push_back(entry);
    }
    record.manifestList = std::vector<std::optional<Api::ManifestEntry>>{ManifestOf(core, drama)};
    return record;
}

// The ids of the records of an analytics upload: a JSON array of objects with an "id".
std::vector<Api::String> AnalyticsIds(const Api::String& payload) {
    std::vector<Api::String> ids;
    if (!payload) return ids;
    // With exceptions off, broken JSON gives a discarded value, which is no array: the upload is
    // answered with an empty list and the batch goes on.
    const nlohmann::json records = nlohmann::json::parse(*payload, nullptr, false);
    if (!records.is_array()) return ids;
    for (const nlohmann::json& record : records) {
        if (!record.is_object()) continue;
        const auto id = record.find("id");
        if (id == record.end()) continue;
        // Whole numbers become decimal text and other types are skipped: ids "a", 7 and true give
        // "a" and "7".
        if (id->is_string())
            ids.emplace_back(id->get<std::string>());
        else if (id->is_number_integer())
            ids.emplace_back(std::to_string(id->get<std::int64_t>()));
    }
    return ids;
}

}  // namespace

// Keeps references only, so the core and the library must outlive this object.
CatalogueHandlers::CatalogueHandlers(ServerCore& core, const DramaLibrary& library)
    : core_(core), library_(library) {}

// An unknown package falls back to the first drama just like a missing header, so the library must
// hold at least one.
const DramaFolder& CatalogueHandlers::DramaOf(const ApiCall& call) const {
    if (const std::string* package = call.headers.Find("X-packagename")) {
        if (const DramaFolder* drama = library_.ByPackage(*package)) return *drama;
    }
    return library_.Dramas().front();
}

// Handlers that need the core or the library capture this, so the object must stay in place for as
// long as the core may call them.
void CatalogueHandlers::Install() {
    core_.SetCallHandler("020001", [this](const ApiCall& call) {
        const auto request = ReadRequest<DramaLookupRequest>(call.request);
        const DramaFolder* drama = request.packageName ? library_.ByPackage(*request.packageName)
                                                       : library_.ById(Number(request.dramaId, "drama_id"));
        if (!drama) return ApiAnswer::Refuse(2);
        return ApiAnswer::With(Packed(RecordOf(core_, *drama)));
    });
    core_.SetCallHandler("020007", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::ManifestListRequest>(call.request);
        const DramaFolder* drama = library_.ById(Number(request.dramaId, "drama_id"));
        if (!drama) return ApiAnswer::Refuse(2);
        return ApiAnswer::With(Packed(std::vector<Api::ManifestEntry>{ManifestOf(core_, *drama)}));
    });
    core_.SetCallHandler("020002", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::AssetListRequest>(call.request);
        const DramaFolder* drama = library_.ById(request.dramaId);
        if (!drama) return ApiAnswer::Refuse(2);
        std::vector<Api::AssetFile> files;
        for (const Api::String& hash : request.hashList.value_or(std::vector<Api::String>{})) {
            const DramaFolder::File* file = hash ? drama->FindHash(*hash) : nullptr;
            // Null and unknown hashes are left out, so the answer can be shorter than the request;
            // each entry carries its hash to be matched by.
            if (!file) continue;
            Api::AssetFile entry;
            entry.url = core_.StorageUrl(DramaLibrary::StoragePath(*drama, file->path));
            entry.unused = file->path;
            entry.hash = file->md5;
            entry.key = drama->Description().storageKey;
            // Rounds up to whole KB: 1 and 1024 bytes give 1, 1025 give 2, an empty file 0.
            entry.sizeKb = static_cast<std::int32_t>((file->size + 1023) / 1024);
            files.push_back(std::move(entry));
        }
        return ApiAnswer::With(Packed(files));
    });
    core_.SetCallHandler("070001", [this](const ApiCall& call) {
        ReadRequest<Api::LanguagesRequest>(call.request);
        std::vector<Api::LanguageInfo> languages;
        // The drama comes from the batch's header, not from the request's map.
        for (const DramaDescription::Language& language : DramaOf(call).Description().languages)
            languages.push_back({language.id, language.title, language.version, language.iso});
        return ApiAnswer::With(Packed(languages));
    });
    core_.SetCallHandler("070002", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::TranslationsRequest>(call.request);
        const std::int32_t id = Number(request.languageId, "language_id");
        // The language id alone picks the drama, without regard to the package header. The two
        // dereferences below rely on ByLanguage giving only a drama that has this language and its
        // texts.
        const DramaFolder* drama = library_.ByLanguage(id);
        if (!drama) return ApiAnswer::Refuse(2);
        Api::TranslationTable table;
        table.languageId = id;
        table.version = DramaLibrary::Language(*drama, id)->version;
        table.i18n.emplace();
        for (const auto& [key, text] : *drama->Texts(id))
            table.i18n->push_back(Api::TranslationEntry{key, text});
        return ApiAnswer::With(Packed(table));
    });
    core_.SetCallHandler("010006", [this](const ApiCall& call) {
        ReadRequest<Api::AppConfigRequest>(call.request);
        Api::OrderedMap<Api::String> constants;
        for (const auto& [key, value] : DramaOf(call).Description().constants) constants[key] = value;
        return ApiAnswer::With(Packed(constants));
    });
    core_.SetCallHandler("010004", [](const ApiCall& call) {
        ReadRequest<Api::PromotionListRequest>(call.request);
        Api::PromotionList promotions;
        // Sends an empty list instead of an absent one.
        promotions.dramas.emplace();
        return ApiAnswer::With(Packed(promotions));
    });
    core_.SetCallHandler("013003", [](const ApiCall& call) {
        ReadRequest<Api::GameStatusRequest>(call.request);
        // No mini-game is offered.
        return ApiAnswer::With(Packed(Api::GameStatus{}));
    });
    core_.SetCallHandler("010005", [](const ApiCall& call) {
        ReadRequest<Api::NoticeRequest>(call.request);
        // An empty optional is still a value: the code keeps its key in the reply, which Nothing()
        // would leave out.
        return ApiAnswer::With(Packed(std::optional<Api::NoticeInfo>{}));
    });
    core_.SetCallHandler("010007", [](const ApiCall& call) {
        ReadRequest<Api::Api010007Request>(call.request);
        return ApiAnswer::With(Packed(Api::Api010007Info{}));
    });
    for (const char* code : {"060001", "060002"}) {
        // The shop and exchange lists are empty: nothing is sold for money here.
        core_.SetCallHandler(
            code, [](const ApiCall&) { return ApiAnswer::With(Packed(std::vector<Api::String>{})); });
    }
    core_.SetCallHandler("011002", [](const ApiCall& call) {
        const auto request = ReadRequest<Api::AnalyticsRequest>(call.request);
        return ApiAnswer::With(Packed(AnalyticsIds(request.json)));
    });
    core_.SetCallHandler("011004", [](const ApiCall& call) {
        const auto request = ReadRequest<Api::ErrorReportRequest>(call.request);
        // The failed batch itself may hold a reader's save: only the failure text is logged.
        std::string text = request.response.value_or("");
        // Control characters become spaces so that a report stays on one log line: "a\nb" is
        // logged as "a b". The cast matters where char is signed: UTF-8 bytes from 0x80 up would
        // count as negative and be blanked too.
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        }
        std::clog << "error report: " << text << "\n";
        return ApiAnswer::Nothing();
    });
    for (const char* code : {"011003", "011005"}) {
        // These requests are accepted without being read.
        core_.SetCallHandler(code, [](const ApiCall&) { return ApiAnswer::Nothing(); });
    }
}

}  // namespace Quillane::Server
