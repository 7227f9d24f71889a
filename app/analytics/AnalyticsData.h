#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "resources/binary/Record.h"

namespace Quillane::Player::DramaApp {

// One queued usage record: an id of 8 characters from [a-z0-9], made with the record, and
// its kind. The server acknowledges records by id. On the wire each is one JSON object.
class AnalyticsData : public Record {
    QUILLANE_ABSTRACT_RECORD()

public:
    std::string id;

    virtual std::string_view type() const = 0;
    // The record's JSON object: id, type, then the kind's fields.
    nlohmann::ordered_json ToJson() const;

protected:
    virtual void AddFields(nlohmann::ordered_json& object) const = 0;
};

// A menu click, a choice or another counted event, in the chapter it happened in.
class MetricsAnalyticsData final : public AnalyticsData {
    QUILLANE_RECORD()

public:
    std::int32_t episode_id = 0;
    std::int32_t chapter_id = 0;
    std::string key;
    std::string value;

    std::string_view type() const override { return "metrics"; }

protected:
    void AddFields(nlohmann::ordered_json& object) const override;
};

// How long a chapter's assets took to download.
class AssetDownloadAnalyticsData final : public AnalyticsData {
    QUILLANE_RECORD()

public:
    std::int32_t episode_id = 0;
    std::int32_t chapter_id = 0;
    std::int32_t asset_num = 0;
    std::int32_t ms = 0;

    std::string_view type() const override { return "asset_download"; }

protected:
    void AddFields(nlohmann::ordered_json& object) const override;
};

// The stars the reader gave in the review prompt.
class ReviewAnalyticsData final : public AnalyticsData {
    QUILLANE_RECORD()

public:
    std::int32_t star = 0;

    std::string_view type() const override { return "review"; }

protected:
    void AddFields(nlohmann::ordered_json& object) const override;
};

}  // namespace Quillane::Player::DramaApp
