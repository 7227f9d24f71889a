/*
 * Asks the server for a drama's files and types the answer. The caller fills the batch through its
 * setters, the batch goes out as an array holding one request, and the files come back under
 * "020002", the id the request carried. The WireMembers functions link fields to the wire format,
 * so a field missing from them is not transferred.
 */
#pragma once

#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Quillane::Player::DramaApp {

struct AssetListApi {
    static constexpr std::array<std::string_view, 3> HeaderNames{"X-ignoreError", "X-adid", "X-analytics"};
};

// Sub-request 020002; unlike 020001 and 020007 the drama id is a number here.
struct AssetListRequest {
    std::int32_t dramaId = 0;
    String packageName;
    List<String> hashList;

    static constexpr auto WireMembers() {
        return WireMap(WireId("020002"), WireKey("drama_id", &AssetListRequest::dramaId),
                       WireKey("package_name", &AssetListRequest::packageName),
                       WireKey("hash_list", &AssetListRequest::hashList));
    }
};

struct AssetListBatch {
    AssetListRequest request;

    void SetDramaId(std::int32_t dramaId) { request.dramaId = dramaId; }
    void SetPackageName(String packageName) { request.packageName = std::move(packageName); }
    void SetHashList(List<String> hashList) { request.hashList = std::move(hashList); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&AssetListBatch::request)); }
};

// One downloadable file, by position: address, an unused text, MD5, storage key, size in KB.
struct AssetFile {
    String url;
    String unused;
    String hash;
    String key;
    std::int32_t sizeKb = 0;

    static constexpr auto WireMembers() {
        // The slot order is the format, since no names travel with the values. Without the slot
        // for the unused text, hash would read that text, key would read the hash, and sizeKb
        // would meet the storage key.
        return WireArray(WireSlot(&AssetFile::url), WireSlot(&AssetFile::unused), WireSlot(&AssetFile::hash),
                         WireSlot(&AssetFile::key), WireSlot(&AssetFile::sizeKb));
    }
};

struct AssetListResponse {
    // An element can be empty, so test it before reading the file.
    List<std::optional<AssetFile>> files;

    static constexpr auto WireMembers() { return WireMap(WireKey("020002", &AssetListResponse::files)); }
};

}  // namespace Quillane::Player::DramaApp
