#include "app/DramaClient.h"

#include "app/PathPart.h"
#include "host/Log.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"

namespace Quillane::Player::DramaApp {

namespace {

// A language the app can use: its code also names the save's folder.
bool Usable(const std::optional<LanguageInfo>& language) {
    return language && language->title && IsSafePathPart(*language->title);
}

std::string TableFileName(std::int32_t id) {
    return "lang" + std::to_string(id) + ".dat";
}

}  // namespace

std::vector<std::string> DramaClient::ConvertLanguageList(const LanguageList& list) {
    std::vector<std::string> codes;
    if (!list) return codes;
    for (const auto& language : *list) {
        if (Usable(language))
            codes.push_back(*language->title);
        else if (language && language->title)
            Host::Log::Warning("a language whose code can not name a folder is left out");
    }
    return codes;
}

const LanguageInfo* DramaClient::FindLanguageById(std::int32_t id) const {
    if (!languages) return nullptr;
    for (const auto& language : *languages) {
        if (language && language->id == id) return Usable(language) ? &*language : nullptr;
    }
    return nullptr;
}

const LanguageInfo* DramaClient::FindLanguageByTitle(std::string_view code) const {
    if (!languages) return nullptr;
    for (const auto& language : *languages) {
        if (Usable(language) && *language->title == code) return &*language;
    }
    return nullptr;
}

void DramaClient::DownloadLanguageList(const std::string& packageName,
                                       std::function<void(const std::vector<std::string>&)> onFinished,
                                       OnFailure onFailure) {
    if (packageName == currentPackage && languages) {
        onFinished(ConvertLanguageList(languages));
        return;
    }
    GetApiClient(packageName)
        .SendLanguages(packageName, WhileAlive([this, onFinished](LanguagesResponse reply) {
                           languages = std::move(reply.languages);
                           onFinished(ConvertLanguageList(languages));
                       }),
                       WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

void DramaClient::SetLanguage(std::optional<std::string> code, std::function<void()> onFinished,
                              OnFailure onFailure) {
    const LanguageInfo* language = code ? FindLanguageByTitle(*code) : nullptr;
    if (!language) {
        onFailure("Language not found: " + code.value_or(std::string()));
        return;
    }
    languageCode = *code;
    resources.reset();
    GetApiClient(currentPackage)
        .SendSetLanguage(language->id, WhileAlive([onFinished](SetLanguageResponse) { onFinished(); }),
                         WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

void DramaClient::DownloadI18N(std::function<void(const TextMap&)> onFinished, OnFailure onFailure) {
    if (const LanguageInfo* entry = languageCode.empty() ? nullptr : FindLanguageByTitle(languageCode)) {
        RequestI18N(entry->id, entry, std::move(onFinished), std::move(onFailure));
        return;
    }
    // Without a known language the server's first one is selected.
    GetApiClient(currentPackage)
        .SendSetLanguage(1, WhileAlive([this, onFinished, onFailure](SetLanguageResponse) {
                             RequestI18N(1, nullptr, onFinished, onFailure);
                         }),
                         WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

void DramaClient::RequestI18N(std::int32_t id, const LanguageInfo* entry,
                              std::function<void(const TextMap&)> onFinished, OnFailure onFailure) {
    const std::string fileName = TableFileName(id);
    if (!textTable) {
        if (const auto bytes = store_.Read(fileName)) {
            TypeRegistry registry;
            registry.Add<I18NData>();
            try {
                textTable = BinarySerializer::Deserialize<I18NData>(*bytes, registry);
            } catch (const BinaryFormatError& error) {
                Host::Log::Warning(fileName + " is damaged (" + error.what() + ")");
            }
        }
    }
    if (textTable && textTable->languageId == id && entry &&
        textTable->version == entry->version.value_or("")) {
        onFinished(textTable->data);
        return;
    }
    GetApiClient(currentPackage)
        .SendTranslations(id, WhileAlive([this, fileName, onFinished, onFailure](TranslationsResponse reply) {
                              if (!reply.table || !reply.table->i18n) {
                                  onFailure("invalid response data");
                                  return;
                              }
                              auto table = std::make_shared<I18NData>();
                              table->languageId = reply.table->languageId;
                              table->version = reply.table->version.value_or(std::string());
                              for (const auto& entry : *reply.table->i18n) {
                                  if (entry && entry->key)
                                      table->data[*entry->key] = entry->text.value_or(std::string());
                              }
                              textTable = table;
                              const auto bytes = BinarySerializer::Serialize(*table);
                              if (!bytes || !store_.Write(fileName, *bytes))
                                  Host::Log::Warning("the text table could not be kept in " + fileName);
                              onFinished(table->data);
                          }),
                          WhileAlive([onFailure](std::string text) { onFailure(std::move(text)); }));
}

}  // namespace Quillane::Player::DramaApp
