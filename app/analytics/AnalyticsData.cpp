/*
 * Describes the usage records in two forms: as binary records for the queue file and as JSON
 * objects for the server. Each kind's declaration names AnalyticsData as its base, which is where
 * the id is declared. ToJson writes the common head and leaves the rest to the kind's AddFields.
 * The two forms are kept by hand, so a new field needs a line in both StaticType and AddFields.
 */
#include "app/analytics/AnalyticsData.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {
namespace {

// Absent texts are null on the wire.
nlohmann::ordered_json TextOrNull(const std::string& text) {
    // An empty text counts as absent; there is no way to send one as "".
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

}  // namespace

const TypeInfo& AnalyticsData::StaticType() {
    static const TypeInfo type = RecordDeclaration<AnalyticsData>("Quillane.Player.DramaApp.AnalyticsData")
                                     .Field<&AnalyticsData::id>("id")
                                     .Build();
    return type;
}

// The ordered JSON type keeps the order of insertion, so the id and type come first. A four-star
// review reads {"id":"k3x9a0bq","type":"review","star":4}.
nlohmann::ordered_json AnalyticsData::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["id"] = TextOrNull(id);
    object["type"] = std::string(type());
    AddFields(object);
    return object;
}

// The quoted names are what the fields are declared under, separately from the JSON names in
// AddFields, though both match today.
const TypeInfo& MetricsAnalyticsData::StaticType() {
    static const TypeInfo type = RecordDeclaration<MetricsAnalyticsData, AnalyticsData>(
                                     "Quillane.Player.DramaApp.MetricsAnalyticsData")
                                     .Field<&MetricsAnalyticsData::episode_id>("episode_id")
                                     .Field<&MetricsAnalyticsData::chapter_id>("chapter_id")
                                     .Field<&MetricsAnalyticsData::key>("key")
                                     .Field<&MetricsAnalyticsData::value>("value")
                                     .Build();
    return type;
}

void MetricsAnalyticsData::AddFields(nlohmann::ordered_json& object) const {
    object["episode_id"] = episode_id;
    object["chapter_id"] = chapter_id;
    object["key"] = TextOrNull(key);
    // A metric added without values has an empty text here and is sent as null, while the two
    // indexes above are sent even when 0.
    object["value"] = TextOrNull(value);
}

const TypeInfo& AssetDownloadAnalyticsData::StaticType() {
    static const TypeInfo type = RecordDeclaration<AssetDownloadAnalyticsData, AnalyticsData>(
                                     "Quillane.Player.DramaApp.AssetDownloadAnalyticsData")
                                     .Field<&AssetDownloadAnalyticsData::episode_id>("episode_id")
                                     .Field<&AssetDownloadAnalyticsData::chapter_id>("chapter_id")
                                     .Field<&AssetDownloadAnalyticsData::asset_num>("asset_num")
                                     .Field<&AssetDownloadAnalyticsData::ms>("ms")
                                     .Build();
    return type;
}

// Plain numbers, with no null form: a download of 0 assets is sent as 0.
void AssetDownloadAnalyticsData::AddFields(nlohmann::ordered_json& object) const {
    object["episode_id"] = episode_id;
    object["chapter_id"] = chapter_id;
    object["asset_num"] = asset_num;
    object["ms"] = ms;
}

const TypeInfo& ReviewAnalyticsData::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<ReviewAnalyticsData, AnalyticsData>("Quillane.Player.DramaApp.ReviewAnalyticsData")
            .Field<&ReviewAnalyticsData::star>("star")
            .Build();
    return type;
}

// Carries no episode or chapter, unlike the other two kinds.
void ReviewAnalyticsData::AddFields(nlohmann::ordered_json& object) const {
    object["star"] = star;
}

}  // namespace Quillane::Player::DramaApp
