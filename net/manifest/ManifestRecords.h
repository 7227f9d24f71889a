#pragma once

#include "net/wire/WireRecord.h"

namespace Quillane::Player::DramaApp {

// The parts of a drama manifest. Every member starts null: an absent attribute stays
// null, an absent wrapper element leaves its list null, an empty one gives an empty list.

// <asset hash="..." path="..."/>: a file the story uses, under the name it asks for.
struct ManifestAsset {
    String hash;
    String path;
};

// <m k="..." v="..."/>: one choice metric of a chapter.
struct ChoiceMetric {
    String k;
    String v;
};

// <chapter path="..." canvas="...">: the chapter's own two files, its assets and metrics.
struct ManifestChapter {
    String path;
    String canvas;
    List<ManifestAsset> assets;
    List<ChoiceMetric> metrics;
};

// <episode>: the episode's assets and its chapters, in chapter order.
struct ManifestEpisode {
    List<ManifestAsset> assets;
    List<ManifestChapter> chapters;
};

}  // namespace Quillane::Player::DramaApp
