#include "app/DramaClient.h"

#include "app/CrashReportMetadata.h"
#include "app/client/StringMapFile.h"
#include "host/Log.h"
#include "net/AndroidDeviceInfo.h"
#include "net/DeviceIdentity.h"
#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {

const TypeInfo& DramaClient::DramaData::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<DramaData>("Quillane.Player.DramaApp.DramaClient+DramaData")
            .Field<&DramaData::hash>("hash")
            .Field<&DramaData::drama>("drama")
            .Field<&DramaData::assets>("assets")
            .Field<&DramaData::choiceMetrics>("choiceMetrics")
            .Build();
    return type;
}

const TypeInfo& DramaClient::I18NData::StaticType() {
    static const TypeInfo type = RecordDeclaration<I18NData>("Quillane.Player.DramaApp.DramaClient+I18NData")
                                     .Field<&I18NData::languageId>("languageId")
                                     .Field<&I18NData::version>("version")
                                     .Field<&I18NData::data>("data")
                                     .Build();
    return type;
}

DramaClient::DramaClient(Settings settings, UserDataStore& store)
    : settings_(std::move(settings)), store_(store) {}

DramaClient::~DramaClient() {
    if (bridge_) bridge_->Detach();
}

void DramaClient::SetAnalytics(IAnalyticsQueue* analytics) {
    analytics_ = analytics;
    // A client made earlier keeps its bridge; it reads the queue through it.
    if (bridge_) bridge_->Detach();
    bridge_ = analytics ? std::make_shared<ClientAnalyticsBridge>(analytics) : nullptr;
}

DramaApiClient& DramaClient::GetApiClient(const std::string& packageName) {
    if (apiClient_ && apiClientPackage_ == packageName) return *apiClient_;
    const std::string uuid = packageName == settings_.appPackage
                                 ? DeviceIdentity::GetOrCreateUuid()
                                 : DeviceIdentity::GetOrCreateDebugUUID(packageName);
    const std::string version =
        settings_.versionName.empty() ? AndroidDeviceInfo::GetVersionName() : settings_.versionName;
    apiClient_ = std::make_unique<DramaApiClient>(packageName, settings_.server, "2", uuid,
                                                  DeviceIdentity::GetOrCreateGuid(), version, bridge_, 0);
    apiClientPackage_ = packageName;
    apiClient_->SetOnUpdateRequired(updateRequiredHandler_);
    apiClient_->SetOnMaintenance(maintenanceHandler_);
    return *apiClient_;
}

void DramaClient::SetUpdateRequiredHandler(std::function<void()> handler) {
    updateRequiredHandler_ = std::move(handler);
    if (apiClient_) apiClient_->SetOnUpdateRequired(updateRequiredHandler_);
}

void DramaClient::SetMaintenanceHandler(std::function<void()> handler) {
    maintenanceHandler_ = std::move(handler);
    if (apiClient_) apiClient_->SetOnMaintenance(maintenanceHandler_);
}

void DramaClient::Login(std::string userName, std::string packageName, std::optional<std::string> referrer,
                        OnLogin onFinished, OnFailure onFailure) {
    if (languageCode.empty()) {
        if (onFailure) onFailure("Language not set before login");
        return;
    }
    if (currentPackage != packageName) {
        // The language is chosen per package: select it for the new one first.
        currentPackage = packageName;
        SetLanguage(languageCode,
                    WhileAlive([this, userName, packageName, referrer, onFinished, onFailure]() mutable {
                        Login(std::move(userName), std::move(packageName), std::move(referrer),
                              std::move(onFinished), std::move(onFailure));
                    }),
                    onFailure);
        return;
    }
    resources.reset();
    if (!constantsLoaded) {
        if (std::optional<TextMap> stored = ReadStringMapFile(store_, kConstantsFile)) {
            constants = std::move(*stored);
            constantsLoaded = true;
        }
    }
    const std::string* storedVersion = constantsLoaded ? constants.Find("constants_version") : nullptr;
    const std::string constantsVersion = storedVersion ? *storedVersion : std::string("0");
    std::optional<std::string> countryCode = AndroidDeviceInfo::GetCountryCode();
    GetApiClient(packageName)
        .SendStartup(userName, packageName, referrer, constantsVersion, AndroidDeviceInfo::GetDeviceName(),
                     std::move(countryCode),
                     WhileAlive([this, packageName, onFinished, onFailure](StartupResponse reply) {
                         OnLoginReply(std::move(reply), packageName, onFinished, onFailure);
                     }),
                     WhileAlive([onFailure](std::string text) {
                         if (onFailure) onFailure(std::move(text));
                     }));
}

void DramaClient::OnLoginReply(StartupResponse reply, const std::string& packageName,
                               const OnLogin& onFinished, const OnFailure& onFailure) {
    userId = reply.userStatus && reply.userStatus->identifier ? *reply.userStatus->identifier : std::string();
    CrashReportMetadata::SetUserId(userId);
    currentPackage = packageName;
    if (reply.drama) {
        dramaId = reply.drama->dramaId;
        dramaSerial = reply.drama->serial;
        episodeRecords = reply.drama->episodeList;
        dramaSex = reply.drama->sex;
    }
    shopProducts = std::move(reply.shopProducts);
    exchangeOffers = std::move(reply.exchanges);
    promotedApps = reply.promotions ? reply.promotions->dramas : std::nullopt;
    languages = std::move(reply.languages);

    const LoginRewards rewards = MakeLoginRewards(reply);

    if (reply.constants) {
        constants.clear();
        for (const auto& [key, value] : *reply.constants) {
            if (value) constants[key] = *value;
        }
        constantsLoaded = true;
        if (constants.Find("constants_version") && !WriteStringMapFile(store_, kConstantsFile, constants))
            Host::Log::Warning("the server constants could not be kept in const.dat");
    }
    GameConstants gameConstants;
    if (constantsLoaded) gameConstants.Apply(constants);

    const PlayerStatus status = ConvertUserStatus(reply.userStatus);
    const ManifestEntry* manifest = nullptr;
    if (reply.drama && reply.drama->manifestList && !reply.drama->manifestList->empty() &&
        reply.drama->manifestList->front())
        manifest = &*reply.drama->manifestList->front();
    if (!manifest) {
        if (onFailure) onFailure("CDN_ERROR");
        return;
    }
    LoadStoryData(
        *manifest, packageName, *reply.drama,
        [onFinished, gameConstants, rewards, status](DramaPtr drama) {
            if (onFinished) onFinished(std::move(drama), gameConstants, rewards, status);
        },
        onFailure);
}

LoginRewards DramaClient::MakeLoginRewards(const StartupResponse& reply) {
    LoginRewards rewards;
    if (reply.loginBonus && reply.loginBonus->bonus) {
        rewards.bonusTickets = reply.loginBonus->bonus->ticket;
        rewards.bonusRubies = reply.loginBonus->bonus->ruby;
    }
    rewards.adNetwork = std::string(Api010007Info::kDefaultNetwork);
    if (reply.videoSettings) {
        rewards.adBonus = reply.videoSettings->bonus;
        if (reply.videoSettings->deeplink) rewards.adNetwork = *reply.videoSettings->deeplink;
    }
    if (reply.gameStatus) {
        rewards.minigameName = reply.gameStatus->game.value_or(std::string());
        rewards.minigameBadge = reply.gameStatus->badge ? 1 : 0;
        rewards.minigameAvailable = reply.gameStatus->isAvailable;
        rewards.minigameAvailableAt = reply.gameStatus->availableAt;
    }
    return rewards;
}

void DramaClient::GetUserStatus(std::function<void(const PlayerStatus&)> onFinished, OnFailure onFailure) {
    GetApiClient(currentPackage)
        .SendUserStatus(WhileAlive([this, onFinished](UserStatusResponse reply) {
                            if (onFinished) onFinished(ConvertUserStatus(reply.userStatus));
                        }),
                        WhileAlive([onFailure](std::string text) {
                            if (onFailure) onFailure(std::move(text));
                        }));
}

PlayerStatus DramaClient::ConvertUserStatus(const std::optional<UserStatus>& status) const {
    PlayerStatus result;
    if (!status) return result;
    result.userId = status->identifier.value_or(std::string());
    if (const LanguageInfo* language = FindLanguageById(status->lang)) result.language = *language->title;
    result.points = status->point;
    result.tickets = status->ticket;
    result.rubies = status->ruby;
    result.freeTicketTime = status->freeTicketTimeStamp;
    result.videoBonusTime = status->videoBonusTimeStamp;
    return result;
}

}  // namespace Quillane::Player::DramaApp
