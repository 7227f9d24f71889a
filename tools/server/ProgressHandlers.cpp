/*
 * Answers the calls that read or change one reader's state. Install registers a lambda in the core
 * for each call code; the lambda decodes the request, finds the drama in the library, checks the
 * chapter or price, and only then writes to the store. Tickets, rubies and the language in use sit
 * in one balance per reader, shared by all dramas, while saves, nicknames, paid bonuses and owned
 * products are kept per drama. Advancing, restarting and resetting clear the bonus marks that the
 * chapter bonus call sets.
 */
#include "tools/server/ProgressHandlers.h"

#include "net/api/ChapterBonusApi.h"
#include "net/api/DramaStartApi.h"
#include "net/api/ProductApi.h"
#include "net/api/SaveDeleteApi.h"
#include "net/api/SaveListRequests.h"
#include "net/api/SaveLoadApi.h"
#include "net/api/SaveSlotApi.h"
#include "net/api/SaveSyncApi.h"
#include "net/api/SetLanguageApi.h"
#include "net/api/StartupApi.h"
#include "net/api/UserStatusApi.h"
#include "tools/server/WireCodec.h"

#include <ctime>
#include <limits>

namespace Quillane::Server {
namespace {

namespace Api = Player::DramaApp;

// Formats Unix seconds as UTC: 0 gives "1970-01-01 00:00:00". gmtime_r fills the caller's own
// struct, so calls on several threads do not share a buffer.
std::string UtcText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Counts and prices come from the reader: a product of them that does not fit is refused.
bool Covers(std::int32_t balance, std::int64_t price) {
    // The balance is widened to 64 bits for the comparison. A price equal to the balance is
    // covered and leaves 0; a negative one is refused, since subtracting it would add to the
    // balance.
    return price >= 0 && balance >= price;
}

}  // namespace

ProgressHandlers::ProgressHandlers(ServerCore& core, const DramaLibrary& library, ServerStore& store,
                                   Clock clock)
    : core_(core), library_(library), store_(store), clock_(std::move(clock)) {}

Balance ProgressHandlers::BalanceOf(const std::string& user) {
    // Start amounts come from the first drama given to the server, whichever drama the call is
    // about. front() needs a non-empty library, which DramaServer checks before it makes these
    // handlers.
    const DramaDescription::Amounts& start = library_.Dramas().front().Description().startBalance;
    return store_.BalanceOf(user, {start.point, start.ticket, start.ruby, 0});
}

bool ProgressHandlers::SpendTicket(const std::string& user) {
    Balance balance = BalanceOf(user);
    if (!Covers(balance.ticket, 1)) return false;
    balance.ticket -= 1;
    // balance is a local copy, so without this write the ticket would not be spent.
    store_.SetBalance(user, balance);
    return true;
}

const DramaFolder& ProgressHandlers::Drama(const std::optional<std::string>& dramaId) const {
    const DramaFolder* drama = library_.ById(Number(dramaId, "drama_id"));
    // An unknown drama leaves the handler by exception rather than by a refusal, so callers always
    // go on with a valid reference into the library.
    if (!drama) throw BadRequest("no such drama");
    return *drama;
}

bool ProgressHandlers::HasChapter(const DramaFolder& drama, std::int32_t episodeId, std::int32_t chapter) {
    const std::int32_t number = drama.EpisodeNumber(episodeId);
    // This has to come before the subtraction below: 0 minus 1, cast to size_t, would be a huge
    // index.
    if (number == 0) return false;
    const auto& chapters = drama.Description().episodes[static_cast<std::size_t>(number - 1)].chapters;
    // With three chapters, 1 to 3 pass and 0 and 4 fail. The lower bound is tested first, so a
    // negative chapter is not cast to a large unsigned number.
    return chapter >= 1 && static_cast<std::size_t>(chapter) <= chapters.size();
}

bool ProgressHandlers::IsFirstChapter(const DramaFolder& drama, std::int32_t episodeId,
                                      std::int32_t chapter) {
    // The position counts, not the id: a first episode with the id 101 still qualifies. Whether
    // the chapter exists is not asked here, so the handlers call HasChapter first.
    return drama.EpisodeNumber(episodeId) == 1 && chapter == 1;
}

// The lambdas hold this, so the object must outlive the calls the core makes; DramaServer stops
// the core before destroying it. They take the reader from call.user, not from a field of the
// request.
void ProgressHandlers::Install() {
    core_.SetCallHandler("010001", [this](const ApiCall& call) {
        ReadRequest<Api::AccountRequest>(call.request);
        BalanceOf(call.user);
        // Logging in grants nothing.
        return ApiAnswer::With(Packed(Api::LoginBonus{}));
    });
    core_.SetCallHandler("050001", [this](const ApiCall& call) {
        // The request holds nothing but its code.
        const Balance balance = BalanceOf(call.user);
        Api::UserStatus status;
        status.point = balance.point;
        status.ticket = balance.ticket;
        status.ruby = balance.ruby;
        status.lang = balance.lang;
        status.identifier = call.user;
        return ApiAnswer::With(Packed(status));
    });
    core_.SetCallHandler("050007", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::SetLanguageRequest>(call.request);
        const std::int32_t id = Number(request.languageId, "language_id");
        // A language is accepted when some loaded drama has it. Ids are unique across the library,
        // so this one number also tells which drama is meant.
        if (!library_.ByLanguage(id)) return ApiAnswer::Refuse(kRefused);
        // The whole balance is read and written back, so changing the language leaves the amounts
        // as they were.
        Balance balance = BalanceOf(call.user);
        balance.lang = id;
        store_.SetBalance(call.user, balance);
        return ApiAnswer::Nothing();
    });

    // Opening a chapter: loading the progress names the first chapter and is free; every
    // other chapter is an advance and costs a ticket.
    core_.SetCallHandler("050008", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::SaveLoadRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        const std::int32_t episode = Number(request.episodeId, "episode_id");
        const std::int32_t chapter = Number(request.chapterId, "chapter_id");
        // The order of these checks decides the cost. An unknown chapter is refused before a
        // ticket is taken, and the first chapter returns before both the charge and the clearing
        // of bonus marks, so loading progress changes nothing. With 2 tickets, opening chapter 2
        // leaves 1; with none, it is refused and the marks stay.
        if (!HasChapter(drama, episode, chapter)) return ApiAnswer::Refuse(kRefused);
        if (IsFirstChapter(drama, episode, chapter)) return ApiAnswer::Nothing();
        if (!SpendTicket(call.user)) return ApiAnswer::Refuse(kRefused);
        store_.ClearBonuses(call.user, drama.Description().dramaId);
        return ApiAnswer::Nothing();
    });
    // Restarting a chapter costs a ticket, except the very first chapter of the drama.
    core_.SetCallHandler("050009", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::SaveSlotRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        const std::int32_t episode = Number(request.episodeId, "episode_id");
        const std::int32_t chapter = Number(request.chapterId, "chapter_id");
        if (!HasChapter(drama, episode, chapter)) return ApiAnswer::Refuse(kRefused);
        // For the first chapter the left side is false, so SpendTicket is not called at all.
        if (!IsFirstChapter(drama, episode, chapter) && !SpendTicket(call.user))
            return ApiAnswer::Refuse(kRefused);
        // Unlike opening, restarting the first chapter gets here as well: it costs nothing, yet
        // its bonus can be paid again.
        store_.ClearBonuses(call.user, drama.Description().dramaId);
        return ApiAnswer::Nothing();
    });

    core_.SetCallHandler("050005", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::SaveListRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        std::vector<Api::SaveRecord> records;
        for (const StoredSave& save : store_.Saves(call.user, drama.Description().dramaId)) {
            Api::SaveRecord record;
            record.dramaId = save.dramaId;
            record.episodeId = save.episodeId;
            record.storyId = save.storyId;
            record.languageId = save.languageId;
            record.chapterId = save.chapterId;
            // The upload call stores the request's command_id as the revision, and it goes back to
            // the reader under its first name.
            record.commandId = save.revision;
            record.saveSlot = save.saveSlot;
            record.point = save.point;
            record.lastPlayedAt = save.lastPlayedAt;
            // Serial and version are those of the drama as loaded now; they are not kept with the
            // save.
            record.serial = drama.Description().serial;
            record.version = drama.Description().version;
            record.data = save.data;
            records.push_back(std::move(record));
        }
        return ApiAnswer::With(Packed(records));
    });
    core_.SetCallHandler("050014", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::NicknameListRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        std::vector<Api::NicknameRecord> records;
        const std::int32_t dramaId = drama.Description().dramaId;
        // A reader without a nickname gets an empty list, not a refusal.
        if (std::optional<std::string> nickname = store_.Nickname(call.user, dramaId))
            records.push_back({dramaId, std::move(nickname), drama.Description().version});
        return ApiAnswer::With(Packed(records));
    });
    core_.SetCallHandler("050004", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::SaveUploadRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        StoredSave save;
        save.dramaId = drama.Description().dramaId;
        save.episodeId = Number(request.episodeId, "episode_id");
        save.storyId = Number(request.storyId, "story_id");
        save.chapterId = Number(request.chapterId, "chapter_id");
        save.revision = Number(request.commandId, "command_id");
        // Without a point in the request it follows from the 1-based chapter: chapter 3 gives 2,
        // and chapter 1 gives 0.
        save.point = request.point ? Number(request.point, "point") : save.chapterId - 1;
        save.saveSlot = Number(request.saveSlot, "save_slot");
        // The save is filed under the language last set with call 050007, so a change of language
        // has to arrive before the upload it is meant for.
        save.languageId = BalanceOf(call.user).lang;
        // The time is the server's clock at upload; injecting a clock makes it predictable in
        // tests.
        save.lastPlayedAt = UtcText(clock_());
        save.data = request.data;
        store_.PutSave(call.user, save);
        return ApiAnswer::Nothing();
    });
    core_.SetCallHandler("050015", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::SetNicknameRequest>(call.request);
        store_.SetNickname(call.user, Drama(request.dramaId).Description().dramaId, request.nickname);
        return ApiAnswer::Nothing();
    });
    core_.SetCallHandler("011006", [](const ApiCall& call) {
        // The settings are decoded and then dropped; nothing is stored.
        ReadRequest<Api::VolumeSettingsRequest>(call.request);
        return ApiAnswer::Nothing();
    });
    core_.SetCallHandler("050006", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::SaveDeleteRequest>(call.request);
        const std::int32_t dramaId = Drama(request.dramaId).Description().dramaId;
        // The reset is of the reader's progress in the language in use; the others stay.
        store_.DeleteSave(call.user, dramaId, Number(request.saveSlot, "save_slot"),
                          BalanceOf(call.user).lang);
        // Bonus marks carry no language, so resetting one language makes the drama's chapter
        // bonuses payable again for the reader as a whole.
        store_.ClearBonuses(call.user, dramaId);
        return ApiAnswer::Nothing();
    });

    // A chapter's bonus is paid once, until the reader advances or restarts: a chapter end
    // sent again (a retry after a lost reply) gets no second bonus.
    core_.SetCallHandler("050017", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::ChapterBonusRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        const std::int32_t dramaId = drama.Description().dramaId;
        const std::int32_t episode = Number(request.episodeId, "episode_id");
        const std::int32_t chapter = Number(request.chapterId, "chapter_id");
        Api::ChapterBonus bonus;
        // An unknown chapter and one already paid both get a normal answer with no bonus set. A
        // refusal here would refuse the whole batch, and with it the other calls sent beside a
        // repeated chapter end.
        if (!HasChapter(drama, episode, chapter) || store_.BonusPaid(call.user, dramaId, episode, chapter))
            return ApiAnswer::With(Packed(bonus));
        const DramaDescription::Amounts& amounts = drama.Description().chapterBonus;
        Balance balance = BalanceOf(call.user);
        balance.ticket += amounts.ticket;
        balance.ruby += amounts.ruby;
        store_.SetBalance(call.user, balance);
        // The mark goes with the payment: without it the next identical call would pass the check
        // above and pay again.
        store_.MarkBonusPaid(call.user, dramaId, episode, chapter);
        bonus.bonus = Api::ChapterBonusAmount{amounts.ticket, amounts.ruby};
        return ApiAnswer::With(Packed(bonus));
    });

    core_.SetCallHandler("080001", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::BoughtProductsRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        // A missing episode id counts as 0 and so also lists the whole drama.
        const std::int32_t episode = request.episodeId ? Number(request.episodeId, "episode_id") : 0;
        const std::int32_t dramaId = drama.Description().dramaId;
        std::vector<Api::BoughtProduct> products;
        std::int32_t recordId = 0;
        for (const DramaDescription::Product& product : drama.Description().products) {
            // Counting before the filter ties the id to the product's place in the description:
            // the third product is 3 even when it is the only one listed.
            ++recordId;
            // Episode "0" asks for every episode of the drama.
            if (episode != 0 && product.episodeId != episode) continue;
            products.push_back({recordId, product.key, 0, dramaId, product.episodeId, product.chapter,
                                product.ruby, product.ticket, store_.Owned(call.user, dramaId, product.key)});
        }
        return ApiAnswer::With(Packed(products));
    });
    core_.SetCallHandler("080002", [this](const ApiCall& call) {
        const auto request = ReadRequest<Api::BuyProductRequest>(call.request);
        const DramaFolder& drama = Drama(request.dramaId);
        const std::int32_t dramaId = drama.Description().dramaId;
        const std::int32_t count = Number(request.productNum, "product_num");
        const DramaDescription::Product* product = nullptr;
        for (const DramaDescription::Product& candidate : drama.Description().products) {
            // The loop runs to the end, so with equal keys the last product would win. A request
            // without a key matches none, and product stays null for the refusal below.
            if (request.productKey && candidate.key == *request.productKey) product = &candidate;
        }
        if (!product || count < 1) return ApiAnswer::Refuse(kRefused);
        // A premium choice is bought once: buying it again (a retry whose reply was lost)
        // charges nothing.
        if (store_.Owned(call.user, dramaId, product->key) > 0) return ApiAnswer::Nothing();
        Balance balance = BalanceOf(call.user);
        // Two 32-bit factors always fit a 64-bit product: 300000 rubies times 10000 is 3000000000,
        // too large for 32 bits, but exact here, so Covers compares the true price.
        const std::int64_t rubies = std::int64_t{product->ruby} * count;
        const std::int64_t tickets = std::int64_t{product->ticket} * count;
        // Both currencies are checked before either is reduced, so a reader with enough rubies but
        // too few tickets loses nothing.
        if (!Covers(balance.ruby, rubies) || !Covers(balance.ticket, tickets))
            return ApiAnswer::Refuse(kRefused);
        // The casts lose nothing: Covers has shown that each price lies between 0 and a 32-bit
        // balance.
        balance.ruby -= static_cast<std::int32_t>(rubies);
        balance.ticket -= static_cast<std::int32_t>(tickets);
        store_.SetBalance(call.user, balance);
        // This count is what the ownership check above finds on a repeated purchase, and what call
        // 080001 reports for the product.
        store_.AddOwned(call.user, dramaId, product->key, count);
        return ApiAnswer::Nothing();
    });
}

}  // namespace Quillane::Server
