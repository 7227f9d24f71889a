/*
 * Describes the login: one batch of small sub-requests, and one reply that fills the app's
 * starting data. The caller sets the account, package name, constants version and app type on
 * StartupBatch, and analytics can be attached through IAnalyticsCarrier before it is sent.
 * Sub-requests go out by position, whereas StartupResponse picks results by id, so the two lists
 * need not share an order. A result that is missing leaves its own field empty or null, so the
 * parts have to be checked one by one.
 */
#pragma once

#include "net/api/AnalyticsApi.h"
#include "net/api/DramaInfoApi.h"
#include "net/api/LanguagesApi.h"
#include "net/api/ShopListApi.h"
#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct StartupApi {
    // The array size is written by hand. An eleventh name does not compile until 10 is raised,
    // while raising it without a new name leaves an empty name at the end.
    static constexpr std::array<std::string_view, 10> HeaderNames{
        "X-versionCheck", "X-appVersion", "X-osType",      "X-countryCode", "X-deviceName",
        "X-referrer",     "X-appType",    "X-packagename", "X-adid",        "X-analytics"};
};

struct AccountRequest {
    String accountId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("010001"), WireKey("account_id", &AccountRequest::accountId));
    }
};

struct StartupDramaRequest {
    String packageName;

    static constexpr auto WireMembers() {
        return WireMap(WireId("020001"), WireKey("package_name", &StartupDramaRequest::packageName));
    }
};

struct PromotionListRequest {
    // The id is the whole request: there is nothing to fill in, so StartupBatch has no setter for
    // it.
    static constexpr auto WireMembers() { return WireMap(WireId("010004")); }
};

struct AppConfigRequest {
    String version;  // the constants version held, "0" when none is stored

    static constexpr auto WireMembers() {
        return WireMap(WireId("010006"), WireKey("version", &AppConfigRequest::version));
    }
};

struct GameStatusRequest {
    static constexpr auto WireMembers() { return WireMap(WireId("013003")); }
};

struct NoticeRequest {
    String packageName;

    static constexpr auto WireMembers() {
        return WireMap(WireId("010005"), WireKey("package_name", &NoticeRequest::packageName));
    }
};

struct Api010007Request {
    static constexpr auto WireMembers() { return WireMap(WireId("010007")); }
};

// Part of no batch: the login never asks for the catalogue, though its reply carries one.
struct DramaCatalogueRequest {
    static constexpr auto WireMembers() { return WireMap(WireId("020004")); }
};

// The login: eleven sub-requests, and the analytics as the twelfth (nil unless carried).
struct StartupBatch : IAnalyticsCarrier {
    AccountRequest account;
    StartupDramaRequest drama;
    PromotionListRequest promotions;
    AppConfigRequest appConfig;
    UserStatusRequest userStatus;
    GameStatusRequest gameStatus;
    LanguagesRequest languages;
    ShopProductListRequest shopProducts;
    ExchangeListRequest exchanges;
    NoticeRequest notice;
    Api010007Request videoSettings;
    // Keeps its slot even while empty, so the array has twelve elements with or without analytics.
    std::optional<AnalyticsRequest> analytics;

    void SetAccountId(String accountId) { account.accountId = std::move(accountId); }
    // The same package name goes into the drama and the notice sub-requests.
    void SetPackageName(String packageName) {
        // Copied here and moved in the next line. Moving first would leave the notice sub-request
        // with a moved-from text.
        drama.packageName = packageName;
        notice.packageName = std::move(packageName);
    }
    void SetConstantsVersion(String version) { appConfig.version = std::move(version); }
    // The app type goes into the languages sub-request, as text like the ids: 2 is sent as "2".
    void SetAppType(std::int32_t appType) { languages.appTypeId = DecimalText(appType); }
    // A second call replaces the earlier payload rather than adding to it.
    void CarryAnalytics(std::string payload) override { analytics = AnalyticsRequest{std::move(payload)}; }

    static constexpr auto WireMembers() {
        // This is the order on the wire, and it differs from the key order of StartupResponse:
        // account is element 0, videoSettings 10 and analytics 11. A sub-request put in the middle
        // would shift the later ones.
        return WireArray(WireSlot(&StartupBatch::account), WireSlot(&StartupBatch::drama),
                         WireSlot(&StartupBatch::promotions), WireSlot(&StartupBatch::appConfig),
                         WireSlot(&StartupBatch::userStatus), WireSlot(&StartupBatch::gameStatus),
                         WireSlot(&StartupBatch::languages), WireSlot(&StartupBatch::shopProducts),
                         WireSlot(&StartupBatch::exchanges), WireSlot(&StartupBatch::notice),
                         WireSlot(&StartupBatch::videoSettings), WireSlot(&StartupBatch::analytics));
    }
};

struct LoginBonusAmount {
    std::int32_t ticket = 0;
    std::int32_t ruby = 0;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("ticket", &LoginBonusAmount::ticket),
                       WireKey("ruby", &LoginBonusAmount::ruby));
    }
};

struct LoginBonus {
    std::optional<LoginBonusAmount> bonus;  // nil when the login grants nothing

    static constexpr auto WireMembers() { return WireMap(WireKey("bonus", &LoginBonus::bonus)); }
};

// A cross-promotion banner. Built with an empty placement list, but decoded without "at"
// the list is null.
struct PromotedApp {
    String url;
    String image;
    String packageName;
    std::int32_t weight = 0;
    // Needs the explicit empty vector because a List without an initializer is null. Code that
    // walks the placements has to accept null as well, since a decoded entry can hold it.
    List<String> at = std::vector<String>{};

    static constexpr auto WireMembers() {
        return WireMap(WireKey("url", &PromotedApp::url), WireKey("image", &PromotedApp::image),
                       WireKey("package_name", &PromotedApp::packageName),
                       WireKey("weight", &PromotedApp::weight), WireKey("at", &PromotedApp::at));
    }
};

struct PromotionList {
    // Emptiness can occur at three levels: the reply's PromotionList, this list, and a single
    // entry in it.
    List<std::optional<PromotedApp>> dramas;

    static constexpr auto WireMembers() { return WireMap(WireKey("dramas", &PromotionList::dramas)); }
};

struct NoticeInfo {
    String title;
    String message;
    String actionText;
    String deeplink;
    StringMap referrer;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("title", &NoticeInfo::title), WireKey("message", &NoticeInfo::message),
                       WireKey("action_text", &NoticeInfo::actionText),
                       WireKey("deeplink", &NoticeInfo::deeplink),
                       WireKey("referrer", &NoticeInfo::referrer));
    }
};

struct GameStatus {
    String game;
    bool badge = false;
    // False by default, so a freshly built GameStatus counts as unavailable, with an availableAt
    // of 0, the start of 1970.
    bool isAvailable = false;
    std::int32_t availableAt = 0;  // Unix seconds (UTC); read when isAvailable is false

    static constexpr auto WireMembers() {
        return WireMap(WireKey("game", &GameStatus::game), WireKey("badge", &GameStatus::badge),
                       WireKey("is_available", &GameStatus::isAvailable),
                       WireKey("available_at", &GameStatus::availableAt));
    }
};

// Rewarded-video settings. Built with the default network name, but decoded without
// "deeplink" it is null; the data client then applies the default itself.
struct Api010007Info {
    static constexpr std::string_view kDefaultNetwork = "ua";

    std::int32_t bonus = 0;
    // A string_view does not turn into a std::string implicitly, hence the explicit construction;
    // it also gives the field its own copy of the constant.
    String deeplink = std::string(kDefaultNetwork);

    static constexpr auto WireMembers() {
        return WireMap(WireKey("bonus", &Api010007Info::bonus),
                       WireKey("deeplink", &Api010007Info::deeplink));
    }
};

struct DramaGroup {
    String name;
    std::int32_t type = 0;
    // Banners are kept as plain IntMaps, so this type fixes none of their keys and a reader has to
    // handle a key that is absent.
    List<IntMap> bannerList;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("name", &DramaGroup::name), WireKey("type", &DramaGroup::type),
                       WireKey("banner_list", &DramaGroup::bannerList));
    }
};

struct DramaCatalogue {
    List<std::optional<DramaGroup>> dramaGroup;
    // Uses the same record type as the reply's own drama, so a change to DramaRecord affects both.
    List<std::optional<DramaRecord>> dmdList;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("drama_group", &DramaCatalogue::dramaGroup),
                       WireKey("dmd_list", &DramaCatalogue::dmdList));
    }
};

// The login reply; the inherited "011002" follows the twelve own keys.
struct StartupResponse : AnalyticsAckBase {
    // Two levels can be empty: the reply may lack 010001, and a LoginBonus that did arrive may
    // hold no bonus.
    std::optional<LoginBonus> loginBonus;
    std::optional<PromotionList> promotions;
    // StartupBatch sends no 020004, so this is filled just when the server adds the catalogue
    // unasked. Code must work without it.
    std::optional<DramaCatalogue> catalogue;
    std::optional<DramaRecord> drama;
    std::optional<NoticeInfo> notice;
    StringMap constants;  // null: keep the stored constants
    std::optional<GameStatus> gameStatus;
    std::optional<Api010007Info> videoSettings;
    List<std::optional<LanguageInfo>> languages;
    // Products and exchanges use the entry types and ids of the shop call, so a change to
    // ShopProductInfo or ExchangeOffer alters how the login is read too.
    List<std::optional<ShopProductInfo>> shopProducts;
    List<std::optional<ExchangeOffer>> exchanges;
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        // Apart from 020004, each key listed here is the id of a sub-request in StartupBatch:
        // 010004 answers PromotionListRequest, and 013003 answers GameStatusRequest. A key that no
        // longer matches its request's id would leave the field unfilled. WireMapWithBase is what
        // brings in the inherited key; a plain WireMap of these entries would leave it out.
        return WireMapWithBase<AnalyticsAckBase>(
            WireKey("010001", &StartupResponse::loginBonus), WireKey("010004", &StartupResponse::promotions),
            WireKey("020004", &StartupResponse::catalogue), WireKey("020001", &StartupResponse::drama),
            WireKey("010005", &StartupResponse::notice), WireKey("010006", &StartupResponse::constants),
            WireKey("013003", &StartupResponse::gameStatus),
            WireKey("010007", &StartupResponse::videoSettings),
            WireKey("070001", &StartupResponse::languages), WireKey("060001", &StartupResponse::shopProducts),
            WireKey("060002", &StartupResponse::exchanges), WireKey("050001", &StartupResponse::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
