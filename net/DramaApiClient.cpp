/*
 * Sends the app's calls to the server and routes each outcome back. A Send method fills a batch
 * and names its headers and, where needed, a retry policy; Post hands the encoded bytes to the
 * connection kept in the context's NetGlobals. A reply that decodes settles the analytics records
 * and is then delivered, while other outcomes go to HandleFailure, which picks one handler and may
 * send an error report. Callbacks hold the shared State rather than the client, so they can run
 * after the client is gone. The constructor creates the connection that sending needs.
 */
#include "net/DramaApiClient.h"

#include "host/Log.h"
#include "net/NetGlobals.h"
#include "net/wire/WireText.h"

#include <nlohmann/json.hpp>

namespace Quillane::Player::DramaApp {

// Shared by the client and the callbacks of its requests, so it lives until the last of them is
// released. Code that runs on a reply must use this and not the client.
struct DramaApiClient::State {
    // Not owned. The context must outlive the pending requests, since an error report sent from a
    // callback finds its connection through it.
    Host::Context* context = nullptr;
    String version;
    std::shared_ptr<IAnalyticsSource> analyticsDelegate;
    std::int32_t appType = 0;
    std::function<void()> onUpdateRequired;
    std::function<void()> onMaintenance;
    // True from TakeAnalyticsPayload until the carrying request succeeds or fails, so that the
    // same pending records do not travel on two requests at once.
    bool analyticsSending = false;
};

namespace {

// What a request keeps for its failure path: its headers, its bytes and its callback.
struct Exchange {
    // Read on success too: the Analytics header tells whether this request was the one that
    // carried the records.
    Host::HttpHeaders headers;
    // The MessagePack body, decoded again only when a server error has to be reported together
    // with its request.
    WireBytes encoded;
    DramaApiClient::OnFailure onFailure;
};

// The batch as JSON text (maps as objects, arrays as arrays, nil as null); text that is
// not UTF-8 is replaced rather than refused.
std::optional<std::string> BatchJson(const WireBytes& bytes) {
    try {
        // An indent of -1 keeps the text on one line, and the ordered type keeps the keys in the
        // order in which they were encoded.
        return nlohmann::ordered_json::from_msgpack(bytes).dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const nlohmann::ordered_json::exception&) {
        // Bytes that are not valid MessagePack make from_msgpack throw. HandleFailure then logs
        // the error without the request and sends no report.
        return std::nullopt;
    }
}

void SetRequired(Host::HttpHeaders& headers, std::string_view name, const String& value) {
    // A missing value does not stop the request: it is logged, and the header still goes out with
    // an empty value.
    if (!value) Host::Log::Error("Header " + std::string(name) + " was not set while was required");
    headers.Set(std::string(name), value.value_or(""));
}

// The batches that name a chapter and a save slot, set in this order.
template <class Batch>
Batch AtChapter(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId, std::int32_t saveSlot) {
    // Callers must name Batch themselves, as none of the arguments lets it be deduced. It needs
    // just these four setters.
    Batch batch;
    batch.SetDramaId(dramaId);
    batch.SetEpisodeId(episodeId);
    batch.SetChapterId(chapterId);
    batch.SetSaveSlot(saveSlot);
    return batch;
}

// The batches that upload a save, set in this order.
template <class Batch>
Batch AtPosition(const PlayPosition& position) {
    // The counterpart of AtChapter for uploads: it adds the story, the command and the save data.
    // What a single call needs beyond that, such as the nickname in SendSaveSync, is set by the
    // caller afterwards.
    Batch batch;
    batch.SetDramaId(position.dramaId);
    batch.SetEpisodeId(position.episodeId);
    batch.SetChapterId(position.chapterId);
    batch.SetStoryId(position.storyId);
    batch.SetCommandId(position.commandId);
    batch.SetSaveSlot(position.saveSlot);
    batch.SetData(position.data);
    return batch;
}

// The list itself must not be null; Post tests that before the call. Null entries are dropped, so
// "a", null, "b" gives "a", "b".
std::vector<std::string> PresentIds(const List<String>& ids) {
    std::vector<std::string> present;
    for (const String& id : *ids) {
        if (id) present.push_back(*id);
    }
    return present;
}

}  // namespace

DramaApiClient::DramaApiClient(std::optional<std::string> package, const ServerSettings& settings,
                               std::string clientId, std::string uuid, std::string guid, String version,
                               std::shared_ptr<IAnalyticsSource> analyticsDelegate, std::int32_t appKind)
    : state_(std::make_shared<State>()) {
    // The context that is current now is kept, so a callback that runs while another one is
    // current still reaches the right connection.
    state_->context = &Host::Context::Current();
    state_->version = std::move(version);
    state_->analyticsDelegate = std::move(analyticsDelegate);
    // Must be set before the connection is made, which takes it as its last argument.
    state_->appType = AppTypeOf(appKind);
    // Replaces the context's connection and destroys the one made by an earlier client. As Post
    // looks the connection up for each request, an older client in the same context sends through
    // the new one from then on.
    NetGlobals::In(*state_->context).connection = std::make_unique<DramaServerConnection>(
        std::move(package), settings.apiUrl, settings.oauthUrl, std::move(clientId), settings.clientSecret,
        std::move(uuid), std::move(guid), state_->appType);
}

void DramaApiClient::SetOnUpdateRequired(std::function<void()> handler) {
    // Replaces the previous handler. An empty function removes it, and HandleFailure then falls
    // back to the request's own onFailure; the same holds for the maintenance handler.
    state_->onUpdateRequired = std::move(handler);
}

void DramaApiClient::SetOnMaintenance(std::function<void()> handler) {
    state_->onMaintenance = std::move(handler);
}

std::int32_t DramaApiClient::AppType() const {
    return state_->appType;
}

bool DramaApiClient::AnalyticsSending() const {
    return state_->analyticsSending;
}

// Null when the current context has no globals or no connection yet. NetGlobals keeps ownership
// and the next client built in the context replaces the object, so the pointer should not be
// stored.
DramaServerConnection* DramaApiClient::SharedConnection() {
    const NetGlobals* globals = NetGlobals::Find();
    return globals == nullptr ? nullptr : globals->connection.get();
}

Host::HttpHeaders DramaApiClient::FillHeaders(std::span<const std::string_view> names, const String& referrer,
                                              const String& packageName, const String& deviceName,
                                              const String& countryCode) const {
    return HeadersFor(*state_, names, referrer, packageName, deviceName, countryCode);
}

// Static and based on State, so that HandleFailure can build the headers of a report without a
// client. The list decides what is sent: with only AppVersion and AppType in it, the result has
// two headers, and the other arguments go unused.
Host::HttpHeaders DramaApiClient::HeadersFor(const State& state, std::span<const std::string_view> names,
                                             const String& referrer, const String& packageName,
                                             const String& deviceName, const String& countryCode) {
    Host::HttpHeaders headers;
    for (const std::string_view name : names) {
        if (name == ApiHeaders::AppVersion) {
            SetRequired(headers, name, state.version);
        } else if (name == ApiHeaders::DeviceName) {
            SetRequired(headers, name, deviceName);
        } else if (name == ApiHeaders::PackageName) {
            SetRequired(headers, name, packageName);
        } else if (name == ApiHeaders::CountryCode) {
            SetRequired(headers, name, countryCode);
        } else if (name == ApiHeaders::Referrer) {
            // A referrer is optional: a null one becomes an empty header without a log entry,
            // unlike the headers that go through SetRequired.
            headers.Set(std::string(name), referrer.value_or(""));
        } else if (name == ApiHeaders::OsType) {
            headers.Set(std::string(name), DecimalText(kOsType));
        } else if (name == ApiHeaders::AppType) {
            headers.Set(std::string(name), DecimalText(state.appType));
        } else if (name == ApiHeaders::VersionCheck || name == ApiHeaders::Report ||
                   name == ApiHeaders::IgnoreError) {
            // These are plain switches whose presence in the list turns them on. The "1" for
            // Report is what HandleFailure later looks for.
            headers.Set(std::string(name), "1");
        } else if (name != ApiHeaders::Adid && name != ApiHeaders::Analytics) {
            // Adid and Analytics may be listed without being filled here, so they are passed over
            // silently. Any other unknown name is logged and, unlike in SetRequired, gets no
            // header at all.
            Host::Log::Error("Header " + std::string(name) + " was not set while was required");
        }
    }
    return headers;
}

// Gives the records for one request to carry, or nothing without a source, without pending records
// or while another request carries some. A caller that gets a payload must send it under the
// Analytics header, because the callbacks in Post and HandleFailure clear the sending flag only
// for requests with that header.
std::optional<std::string> DramaApiClient::TakeAnalyticsPayload(State& state) {
    if (!state.analyticsDelegate || state.analyticsSending ||
        !state.analyticsDelegate->HasPendingAnalytics()) {
        return std::nullopt;
    }
    state.analyticsSending = true;
    return state.analyticsDelegate->GetAnalyticsPayload();
}

void DramaApiClient::Post(const std::shared_ptr<State>& state, Host::HttpHeaders headers, WireBytes encoded,
                          std::unique_ptr<PendingReply> reply, OnFailure onFailure, RetryPolicy retry) {
    // Dereferenced unchecked; the constructor has put a connection there before any state could
    // reach this method.
    DramaServerConnection& connection = *NetGlobals::In(*state->context).connection;
    // Headers and bytes are copied here because the originals are moved into SendRequest just
    // below. Both callbacks share the one copy.
    auto exchange = std::make_shared<Exchange>(Exchange{headers, encoded, std::move(onFailure)});
    // A shared_ptr makes the success callback copyable, which a captured unique_ptr would prevent.
    std::shared_ptr<PendingReply> pending = std::move(reply);
    connection.SendRequest(
        std::move(headers), std::move(encoded),
        [state, exchange, pending](std::vector<std::uint8_t> body, Host::HttpHeaders replyHeaders) {
            std::string failureText;
            // A body that cannot be decoded counts as a failure, although the transfer succeeded.
            // HandleFailure also clears the sending flag in that case, and sends no report, since
            // InvalidResponse is not ServerError.
            if (!pending->Decode(body, failureText)) {
                HandleFailure(state, exchange->headers, exchange->encoded, exchange->onFailure,
                              ServerStatus::InvalidResponse, std::move(failureText));
                return;
            }
            if (const std::shared_ptr<IAnalyticsSource> analytics = state->analyticsDelegate) {
                if (exchange->headers.Contains(ApiHeaders::Analytics)) {
                    // Cleared even when the reply acknowledges nothing, or later requests could
                    // never carry records again.
                    state->analyticsSending = false;
                    const IAnalyticsAck* ack = pending->Ack();
                    if (ack != nullptr && ack->AcknowledgedIds()) {
                        analytics->AcknowledgeAnalytics(PresentIds(ack->AcknowledgedIds()));
                    }
                }
                // Looked at on each decoded reply, whether or not its request carried records, so
                // the server can turn analytics off at any time. A missing header changes nothing.
                const std::string* flag = replyHeaders.Find(ApiHeaders::Analytics);
                if (flag != nullptr && *flag == "0") analytics->DisableAnalytics();
            }
            // Comes last, so that a callback which sends the next request finds the
            // acknowledgement already processed and the sending flag cleared.
            pending->Deliver();
        },
        [state, exchange](ServerStatus status, std::string text) {
            HandleFailure(state, exchange->headers, exchange->encoded, exchange->onFailure, status,
                          std::move(text));
        },
        retry);
}

// Runs at most one of three callbacks: the maintenance handler, the update handler or the
// request's own onFailure. Where the matching global handler is set, onFailure is not called, so a
// caller cannot count on it to end a waiting state. After that, a server error is logged and
// reported.
void DramaApiClient::HandleFailure(const std::shared_ptr<State>& state,
                                   const Host::HttpHeaders& requestHeaders, const WireBytes& encodedRequest,
                                   const OnFailure& onFailure, ServerStatus status, std::string text) {
    // The records stay pending for a later carrier; released first, so that a callback
    // which sends again may carry them.
    if (requestHeaders.Contains(ApiHeaders::Analytics)) state->analyticsSending = false;

    // Copies: a handler may replace itself while it runs.
    if (status == ServerStatus::Maintenance && state->onMaintenance) {
        const std::function<void()> handler = state->onMaintenance;
        handler();
    } else if (status == ServerStatus::UpdateRequired && state->onUpdateRequired) {
        const std::function<void()> handler = state->onUpdateRequired;
        handler();
    } else if (onFailure) {
        // Also reached for Maintenance and UpdateRequired while no handler is set for them. The
        // text is passed before it is moved into the report below.
        onFailure(text);
    }

    // Other statuses are neither logged nor reported here.
    if (status != ServerStatus::ServerError) return;
    // A report is never reported again.
    const std::string* report = requestHeaders.Find(ApiHeaders::Report);
    // Ends what could become a loop: if a report itself meets a server error, its own Report
    // header stops a second one.
    if (report != nullptr && *report == "1") return;
    const std::optional<std::string> json = BatchJson(encodedRequest);
    if (!json) {
        Host::Log::Error("Request error: " + text + "\n");
        return;
    }
    Host::Log::Error("Request error: " + text + "\nwith request:\n" + *json);
    // The caller of the failed request learns nothing of the report, hence the null success
    // callback.
    SendErrorReport(state, *json, std::move(text), nullptr);
}

// Takes the State instead of using the client, since HandleFailure calls it from a reply. The
// empty OnFailure means that a report which fails tells no caller.
void DramaApiClient::SendErrorReport(const std::shared_ptr<State>& state, String request, String response,
                                     OnSuccess<ErrorReportResponse> onSuccess) {
    ErrorReportBatch batch;
    batch.report.request = std::move(request);
    batch.report.response = std::move(response);
    SendRequest(state, HeadersFor(*state, ReportApi::HeaderNames), std::move(batch), std::move(onSuccess),
                OnFailure());
}

void DramaApiClient::SendStartup(String userName, String packageName, String referrer,
                                 String constantsVersion, String deviceName, String countryCode,
                                 OnSuccess<StartupResponse> onSuccess, OnFailure onFailure) {
    // The headers must be built first: packageName is needed both here and in the batch, and is
    // moved away below.
    Host::HttpHeaders headers =
        FillHeaders(StartupApi::HeaderNames, referrer, packageName, deviceName, countryCode);
    StartupBatch batch;
    batch.SetAccountId(std::move(userName));
    batch.SetPackageName(std::move(packageName));
    batch.SetConstantsVersion(std::move(constantsVersion));
    batch.SetAppType(state_->appType);
    SendRequest(state_, std::move(headers), std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendUserStatus(OnSuccess<UserStatusResponse> onSuccess, OnFailure onFailure) {
    // The batch has no fields to fill, so the call is told apart by its types and header names
    // alone.
    Send(UserStatusApi::HeaderNames, UserStatusBatch{}, std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendDramaStart(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                                    std::int32_t saveSlot, OnSuccess<DramaStartResponse> onSuccess,
                                    OnFailure onFailure) {
    // Only the batch type and header names set this call apart from SendSaveSlot and SendSaveLoad.
    // All three take four numbers of one type, so the compiler does not notice swapped arguments.
    Send(DramaStartApi::HeaderNames, AtChapter<DramaStartBatch>(dramaId, episodeId, chapterId, saveSlot),
         std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendSaveSlot(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                                  std::int32_t saveSlot, OnSuccess<SaveSlotResponse> onSuccess,
                                  OnFailure onFailure) {
    Send(SaveSlotApi::HeaderNames, AtChapter<SaveSlotBatch>(dramaId, episodeId, chapterId, saveSlot),
         std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendSaveLoad(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                                  std::int32_t saveSlot, OnSuccess<SaveLoadResponse> onSuccess,
                                  OnFailure onFailure) {
    Send(SaveLoadApi::HeaderNames, AtChapter<SaveLoadBatch>(dramaId, episodeId, chapterId, saveSlot),
         std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendSaveDelete(std::int32_t dramaId, std::int32_t episodeId, std::int32_t saveSlot,
                                    OnSuccess<SaveDeleteResponse> onSuccess, OnFailure onFailure) {
    // Filled by hand instead of through AtChapter, because a deletion names no chapter.
    SaveDeleteBatch batch;
    batch.SetDramaId(dramaId);
    batch.SetEpisodeId(episodeId);
    batch.SetSaveSlot(saveSlot);
    Send(SaveDeleteApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendSaveSync(const PlayPosition& position, String nickname, float systemVolume,
                                  float appVolume, OnSuccess<SaveSyncResponse> onSuccess,
                                  OnFailure onFailure) {
    // The fields shared with SendChapterBonus come from AtPosition; nickname and volumes belong to
    // this call alone. No retry policy is named, so the default of Send applies.
    SaveSyncBatch batch = AtPosition<SaveSyncBatch>(position);
    batch.SetNickname(std::move(nickname));
    batch.SetSystemVolume(systemVolume);
    batch.SetAppVolume(appVolume);
    Send(SaveSyncApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

// The calls below change balances on the server. A lost reply or a 5xx may mean the server
// applied them already, so they are sent again only when they cannot have arrived.

void DramaApiClient::SendChapterBonus(const PlayPosition& position, OnSuccess<ChapterBonusResponse> onSuccess,
                                      OnFailure onFailure) {
    // The policy must be passed explicitly; leaving out the last argument still compiles and
    // silently gives the default.
    Send(ChapterBonusApi::HeaderNames, AtPosition<ChapterBonusBatch>(position), std::move(onSuccess),
         std::move(onFailure), RetryPolicy::OnlyWhenNotSent);
}

void DramaApiClient::SendBuyProduct(String productKey, std::int32_t productNum, std::int32_t dramaId,
                                    std::int32_t episodeId, std::int32_t chapterId,
                                    OnSuccess<BuyProductResponse> onSuccess, OnFailure onFailure) {
    // productKey may be null, as String can hold no value, and goes into the batch as it stands.
    BuyProductBatch batch;
    batch.SetProductKey(std::move(productKey));
    batch.SetProductNum(productNum);
    batch.SetDramaId(dramaId);
    batch.SetEpisodeId(episodeId);
    batch.SetChapterId(chapterId);
    Send(ProductApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure),
         RetryPolicy::OnlyWhenNotSent);
}

void DramaApiClient::SendExchangeAsset(std::int32_t assetId, std::int32_t assetNum, AssetGroup exchangeGroup,
                                       std::int32_t exchangeNum, OnSuccess<ExchangeAssetResponse> onSuccess,
                                       OnFailure onFailure) {
    // Both sides of the exchange are named in the batch: an asset with its number, and an asset
    // group with its own number.
    ExchangeAssetBatch batch;
    batch.SetAssetId(assetId);
    batch.SetAssetNum(assetNum);
    batch.SetExchangeAssetGroupId(exchangeGroup);
    batch.SetExchangeAssetNum(exchangeNum);
    Send(ExchangeAssetApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure),
         RetryPolicy::OnlyWhenNotSent);
}

void DramaApiClient::SendUseAsset(std::int32_t assetId, std::int32_t assetNum,
                                  OnSuccess<UseAssetResponse> onSuccess, OnFailure onFailure) {
    UseAssetBatch batch;
    batch.SetAssetId(assetId);
    batch.SetAssetNum(assetNum);
    Send(UseAssetApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure),
         RetryPolicy::OnlyWhenNotSent);
}

void DramaApiClient::SendShopProduct(std::int32_t shopProductId, OnSuccess<ShopProductResponse> onSuccess,
                                     OnFailure onFailure) {
    ShopProductBatch batch;
    batch.SetShopProductId(shopProductId);
    Send(ShopProductApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure),
         RetryPolicy::OnlyWhenNotSent);
}

void DramaApiClient::SendMinigamePlay(OnSuccess<MinigamePlayResponse> onSuccess, OnFailure onFailure) {
    Send(MinigamePlayApi::HeaderNames, MinigamePlayBatch{}, std::move(onSuccess), std::move(onFailure),
         RetryPolicy::OnlyWhenNotSent);
}

// This call and SendApi050018 keep the OnlyWhenNotSent rule, while the numbered calls after them
// do not. The name alone therefore does not tell how a call is retried.
void DramaApiClient::SendApi013002(OnSuccess<Api013002Response> onSuccess, OnFailure onFailure) {
    Send(Api013002::HeaderNames, Api013002Batch{}, std::move(onSuccess), std::move(onFailure),
         RetryPolicy::OnlyWhenNotSent);
}

void DramaApiClient::SendApi050018(OnSuccess<Api050018Response> onSuccess, OnFailure onFailure) {
    Send(Api050018::HeaderNames, Api050018Batch{}, std::move(onSuccess), std::move(onFailure),
         RetryPolicy::OnlyWhenNotSent);
}

// From here on no call names a retry policy, so the default applies. A new call that changes a
// balance must pass OnlyWhenNotSent itself, wherever it is placed.
void DramaApiClient::SendApi050011(OnSuccess<Api050011Response> onSuccess, OnFailure onFailure) {
    Send(Api050011::HeaderNames, Api050011Batch{}, std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendApi012001(OnSuccess<Api012001Response> onSuccess, OnFailure onFailure) {
    Send(Api012001::HeaderNames, Api012001Batch{}, std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendApi012002(OnSuccess<Api012002Response> onSuccess, OnFailure onFailure) {
    Send(Api012002::HeaderNames, Api012002Batch{}, std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendApi012004(OnSuccess<Api012004Response> onSuccess, OnFailure onFailure) {
    Send(Api012004::HeaderNames, Api012004Batch{}, std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendShopList(OnSuccess<ShopListResponse> onSuccess, OnFailure onFailure) {
    Send(ShopListApi::HeaderNames, ShopListBatch{}, std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendStoreUrl(String packageName, OnSuccess<StoreUrlResponse> onSuccess,
                                  OnFailure onFailure) {
    // The package name travels in the batch here, whereas SendLanguages puts it in a header.
    StoreUrlBatch batch;
    batch.SetPackageName(std::move(packageName));
    Send(StoreUrlApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendLanguages(String packageName, OnSuccess<LanguagesResponse> onSuccess,
                                   OnFailure onFailure) {
    // Uses FillHeaders and SendRequest directly, since the package name has to reach the headers.
    // The empty braces stand for a null referrer.
    Host::HttpHeaders headers = FillHeaders(LanguagesApi::HeaderNames, {}, packageName);
    LanguagesBatch batch;
    batch.SetAppType(state_->appType);
    SendRequest(state_, std::move(headers), std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendSetLanguage(std::int32_t languageId, OnSuccess<SetLanguageResponse> onSuccess,
                                     OnFailure onFailure) {
    SetLanguageBatch batch;
    batch.SetLanguageId(languageId);
    Send(SetLanguageApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendTranslations(std::int32_t languageId, OnSuccess<TranslationsResponse> onSuccess,
                                      OnFailure onFailure) {
    TranslationsBatch batch;
    batch.SetLanguageId(languageId);
    Send(TranslationsApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendAssetList(std::int32_t dramaId, String packageName, List<String> hashList,
                                   OnSuccess<AssetListResponse> onSuccess, OnFailure onFailure) {
    AssetListBatch batch;
    batch.SetDramaId(dramaId);
    batch.SetPackageName(std::move(packageName));
    // A null list and an empty one are different values of List, and both are passed on unchanged.
    batch.SetHashList(std::move(hashList));
    Send(AssetListApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendManifestList(std::int32_t dramaId, std::int32_t serial,
                                      OnSuccess<ManifestListResponse> onSuccess, OnFailure onFailure) {
    ManifestListBatch batch;
    batch.SetDramaId(dramaId);
    batch.SetSerial(serial);
    Send(ManifestListApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendDramaInfo(std::int32_t dramaId, OnSuccess<DramaInfoResponse> onSuccess,
                                   OnFailure onFailure) {
    DramaInfoBatch batch;
    batch.SetDramaId(dramaId);
    Send(DramaInfoApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

// The keyword is a plain std::string, so unlike the String arguments elsewhere it cannot be null,
// only empty.
void DramaApiClient::SendDramaSearch(std::string keyword, OnSuccess<DramaSearchResponse> onSuccess,
                                     OnFailure onFailure) {
    DramaSearchBatch batch;
    batch.SetKeyword(std::move(keyword));
    Send(DramaSearchApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendErrorReport(String request, String response,
                                     OnSuccess<ErrorReportResponse> onSuccess) {
    // Forwards to the static overload that HandleFailure uses too, so reports made by the app and
    // automatic ones take the same path.
    SendErrorReport(state_, std::move(request), std::move(response), std::move(onSuccess));
}

void DramaApiClient::SendLogReport(String condition, String type, String trace,
                                   OnSuccess<LogReportResponse> onSuccess, OnFailure onFailure) {
    LogReportBatch batch;
    batch.report.condition = std::move(condition);
    batch.report.type = std::move(type);
    batch.report.trace = std::move(trace);
    // Shares its header list with SendErrorReport, but a failure here does reach the caller
    // through onFailure.
    Send(ReportApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

void DramaApiClient::SendPlayLog(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                                 String description, const OrderedMap<std::int32_t>& extras,
                                 OnSuccess<PlayLogResponse> onSuccess, OnFailure onFailure) {
    PlayLogRequest batch;
    // One setter takes all the values together, so the batch is either filled completely or not at
    // all from this method's point of view.
    batch.SetEntries(dramaId, episodeId, chapterId, std::move(description), extras);
    Send(PlayLogApi::HeaderNames, std::move(batch), std::move(onSuccess), std::move(onFailure));
}

}  // namespace Quillane::Player::DramaApp
