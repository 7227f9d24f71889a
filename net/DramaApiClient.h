#pragma once

#include "host/Context.h"
#include "host/HttpHeaders.h"
#include "net/IAnalyticsSource.h"
#include "net/api/AnalyticsApi.h"
#include "net/api/Api012001.h"
#include "net/api/Api012002.h"
#include "net/api/Api012004.h"
#include "net/api/Api013002.h"
#include "net/api/Api050011.h"
#include "net/api/Api050018.h"
#include "net/api/ApiHeaders.h"
#include "net/api/AssetListApi.h"
#include "net/api/ChapterBonusApi.h"
#include "net/api/DramaInfoApi.h"
#include "net/api/DramaSearchApi.h"
#include "net/api/DramaStartApi.h"
#include "net/api/ExchangeAssetApi.h"
#include "net/api/LanguagesApi.h"
#include "net/api/ManifestListApi.h"
#include "net/api/MinigamePlayApi.h"
#include "net/api/PlayPosition.h"
#include "net/api/ProductApi.h"
#include "net/api/ReportRecords.h"
#include "net/api/SaveDeleteApi.h"
#include "net/api/SaveLoadApi.h"
#include "net/api/SaveSlotApi.h"
#include "net/api/SaveSyncApi.h"
#include "net/api/SetLanguageApi.h"
#include "net/api/ShopListApi.h"
#include "net/api/ShopProductApi.h"
#include "net/api/StartupApi.h"
#include "net/api/StoreUrlApi.h"
#include "net/api/TranslationsApi.h"
#include "net/api/UseAssetApi.h"
#include "net/api/UserStatusApi.h"
#include "net/connection/DramaServerConnection.h"
#include "net/connection/ServerSettings.h"
#include "net/wire/WireDecoder.h"
#include "net/wire/WireEncoder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quillane::Player::DramaApp {

// The app type the server knows for an app kind: kinds 0, 1 and 2 are types 1, 2 and 3,
// anything else is 0.
constexpr std::int32_t AppTypeOf(std::int32_t appKind) {
    return appKind >= 0 && appKind <= 2 ? appKind + 1 : 0;
}

// The facade through which the app talks to the maker's server: one call per endpoint.
// Each call builds its batch, fills the headers its endpoint names, posts the encoded
// batch through the shared connection and decodes the reply into the endpoint's record.
// Around that it lets pending analytics ride with the login and user-status calls, turns
// the maintenance and update statuses into the owner's handlers, and reports requests the
// server failed with a server error.
//
// Every call returns at once; later, on the main loop, exactly one of the success
// callback, the failure callback (a text) or one of the two status handlers runs, and a
// null one is skipped. Requests in flight finish even when the client is gone.
//
// All clients send through one connection held in the context: constructing a client
// replaces it (and its token) with a new one.
class DramaApiClient {
public:
    using OnFailure = std::function<void(std::string text)>;
    template <class Reply>
    using OnSuccess = std::function<void(Reply reply)>;

    static constexpr std::int32_t kOsType = 2;

    // The addresses and the client secret come from settings; clientId is "2" in the app.
    DramaApiClient(std::optional<std::string> package, const ServerSettings& settings, std::string clientId,
                   std::string uuid, std::string guid, String version,
                   std::shared_ptr<IAnalyticsSource> analyticsDelegate, std::int32_t appKind);

    // Called instead of the failure callback when a request ends in status 3 or 100.
    void SetOnUpdateRequired(std::function<void()> handler);
    void SetOnMaintenance(std::function<void()> handler);

    std::int32_t AppType() const;
    // True while a request that carries analytics is outstanding.
    bool AnalyticsSending() const;

    // The connection of the most recently constructed client of the current context, or
    // nullptr when none was constructed.
    static DramaServerConnection* SharedConnection();

    // The request headers of an endpoint's header-name list, in list order. Only the login
    // passes the four values, the languages call the package name.
    Host::HttpHeaders FillHeaders(std::span<const std::string_view> names, const String& referrer = {},
                                  const String& packageName = {}, const String& deviceName = {},
                                  const String& countryCode = {}) const;

    void SendStartup(String userName, String packageName, String referrer, String constantsVersion,
                     String deviceName, String countryCode, OnSuccess<StartupResponse> onSuccess,
                     OnFailure onFailure);
    void SendUserStatus(OnSuccess<UserStatusResponse> onSuccess, OnFailure onFailure);
    void SendDramaStart(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                        std::int32_t saveSlot, OnSuccess<DramaStartResponse> onSuccess, OnFailure onFailure);
    void SendSaveSlot(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                      std::int32_t saveSlot, OnSuccess<SaveSlotResponse> onSuccess, OnFailure onFailure);
    void SendSaveLoad(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                      std::int32_t saveSlot, OnSuccess<SaveLoadResponse> onSuccess, OnFailure onFailure);
    void SendSaveDelete(std::int32_t dramaId, std::int32_t episodeId, std::int32_t saveSlot,
                        OnSuccess<SaveDeleteResponse> onSuccess, OnFailure onFailure);
    void SendSaveSync(const PlayPosition& position, String nickname, float systemVolume, float appVolume,
                      OnSuccess<SaveSyncResponse> onSuccess, OnFailure onFailure);
    void SendChapterBonus(const PlayPosition& position, OnSuccess<ChapterBonusResponse> onSuccess,
                          OnFailure onFailure);
    void SendBuyProduct(String productKey, std::int32_t productNum, std::int32_t dramaId,
                        std::int32_t episodeId, std::int32_t chapterId,
                        OnSuccess<BuyProductResponse> onSuccess, OnFailure onFailure);
    void SendExchangeAsset(std::int32_t assetId, std::int32_t assetNum, AssetGroup exchangeGroup,
                           std::int32_t exchangeNum, OnSuccess<ExchangeAssetResponse> onSuccess,
                           OnFailure onFailure);
    void SendUseAsset(std::int32_t assetId, std::int32_t assetNum, OnSuccess<UseAssetResponse> onSuccess,
                      OnFailure onFailure);
    void SendMinigamePlay(OnSuccess<MinigamePlayResponse> onSuccess, OnFailure onFailure);
    void SendApi013002(OnSuccess<Api013002Response> onSuccess, OnFailure onFailure);
    void SendApi050011(OnSuccess<Api050011Response> onSuccess, OnFailure onFailure);
    void SendApi050018(OnSuccess<Api050018Response> onSuccess, OnFailure onFailure);
    void SendApi012001(OnSuccess<Api012001Response> onSuccess, OnFailure onFailure);
    void SendApi012002(OnSuccess<Api012002Response> onSuccess, OnFailure onFailure);
    void SendApi012004(OnSuccess<Api012004Response> onSuccess, OnFailure onFailure);
    void SendShopProduct(std::int32_t shopProductId, OnSuccess<ShopProductResponse> onSuccess,
                         OnFailure onFailure);
    void SendShopList(OnSuccess<ShopListResponse> onSuccess, OnFailure onFailure);
    void SendStoreUrl(String packageName, OnSuccess<StoreUrlResponse> onSuccess, OnFailure onFailure);
    void SendLanguages(String packageName, OnSuccess<LanguagesResponse> onSuccess, OnFailure onFailure);
    void SendSetLanguage(std::int32_t languageId, OnSuccess<SetLanguageResponse> onSuccess,
                         OnFailure onFailure);
    void SendTranslations(std::int32_t languageId, OnSuccess<TranslationsResponse> onSuccess,
                          OnFailure onFailure);
    void SendAssetList(std::int32_t dramaId, String packageName, List<String> hashList,
                       OnSuccess<AssetListResponse> onSuccess, OnFailure onFailure);
    void SendManifestList(std::int32_t dramaId, std::int32_t serial,
                          OnSuccess<ManifestListResponse> onSuccess, OnFailure onFailure);
    void SendDramaInfo(std::int32_t dramaId, OnSuccess<DramaInfoResponse> onSuccess, OnFailure onFailure);
    void SendDramaSearch(std::string keyword, OnSuccess<DramaSearchResponse> onSuccess, OnFailure onFailure);
    // The report has no failure callback: a report that fails is dropped.
    void SendErrorReport(String request, String response, OnSuccess<ErrorReportResponse> onSuccess);
    void SendLogReport(String condition, String type, String trace, OnSuccess<LogReportResponse> onSuccess,
                       OnFailure onFailure);
    void SendPlayLog(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId, String description,
                     const OrderedMap<std::int32_t>& extras, OnSuccess<PlayLogResponse> onSuccess,
                     OnFailure onFailure);

    struct State;

private:
    // A reply on its way to the caller: decoded from the body, then delivered.
    class PendingReply {
    public:
        virtual ~PendingReply() = default;
        // False, with failureText set, when the body is undecodable or nil.
        virtual bool Decode(std::span<const std::uint8_t> body, std::string& failureText) = 0;
        // The decoded reply when it lists accepted analytics ids, else null.
        virtual const IAnalyticsAck* Ack() const = 0;
        virtual void Deliver() = 0;
    };

    template <class Reply>
    class TypedReply final : public PendingReply {
    public:
        explicit TypedReply(OnSuccess<Reply> onSuccess) : onSuccess_(std::move(onSuccess)) {}
        bool Decode(std::span<const std::uint8_t> body, std::string& failureText) override {
            reply_ = WireDecoder::DecodeReply<Reply>(body, failureText);
            return reply_.has_value();
        }
        const IAnalyticsAck* Ack() const override {
            if constexpr (std::is_base_of_v<IAnalyticsAck, Reply>) {
                return reply_ ? &*reply_ : nullptr;
            } else {
                return nullptr;
            }
        }
        void Deliver() override {
            if (onSuccess_) onSuccess_(std::move(*reply_));
        }

    private:
        OnSuccess<Reply> onSuccess_;
        std::optional<Reply> reply_;
    };

    static Host::HttpHeaders HeadersFor(const State& state, std::span<const std::string_view> names,
                                        const String& referrer = {}, const String& packageName = {},
                                        const String& deviceName = {}, const String& countryCode = {});

    template <class Batch, class Reply>
    static void SendRequest(const std::shared_ptr<State>& state, Host::HttpHeaders headers, Batch batch,
                            OnSuccess<Reply> onSuccess, OnFailure onFailure,
                            RetryPolicy retry = RetryPolicy::Resend) {
        if constexpr (std::is_base_of_v<IAnalyticsCarrier, Batch>) {
            if (std::optional<std::string> payload = TakeAnalyticsPayload(*state)) {
                batch.CarryAnalytics(std::move(*payload));
                headers.Set(std::string(ApiHeaders::Analytics), "1");
            }
        }
        Post(state, std::move(headers), WireEncoder::Encode(batch),
             std::make_unique<TypedReply<Reply>>(std::move(onSuccess)), std::move(onFailure), retry);
    }

    template <class Batch, class Reply, std::size_t N>
    void Send(const std::array<std::string_view, N>& names, Batch batch, OnSuccess<Reply> onSuccess,
              OnFailure onFailure, RetryPolicy retry = RetryPolicy::Resend) {
        SendRequest(state_, HeadersFor(*state_, names), std::move(batch), std::move(onSuccess),
                    std::move(onFailure), retry);
    }

    // The piggyback: the payload when analytics may ride with this request (and now do).
    static std::optional<std::string> TakeAnalyticsPayload(State& state);
    static void Post(const std::shared_ptr<State>& state, Host::HttpHeaders headers, WireBytes encoded,
                     std::unique_ptr<PendingReply> reply, OnFailure onFailure, RetryPolicy retry);
    // Hands a failure to the right callback or handler, releases the analytics it carried,
    // and reports a server error.
    static void HandleFailure(const std::shared_ptr<State>& state, const Host::HttpHeaders& requestHeaders,
                              const WireBytes& encodedRequest, const OnFailure& onFailure,
                              ServerStatus status, std::string text);
    static void SendErrorReport(const std::shared_ptr<State>& state, String request, String response,
                                OnSuccess<ErrorReportResponse> onSuccess);

    std::shared_ptr<State> state_;
};

}  // namespace Quillane::Player::DramaApp
