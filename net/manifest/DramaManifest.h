#pragma once

#include "net/manifest/ManifestRecords.h"
#include "net/wire/WireRecord.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quillane::Player::DramaApp {

// The XML manifest a drama publishes: its story data file, and episode by episode and
// chapter by chapter every file the story uses with its hash, plus each chapter's choice
// metrics. Episodes and chapters pair by position with those of the story data.
//
//   <manifest data="drama.tbsd">
//     <episodes><episode>
//       <assets><asset hash="..." path="..."/></assets>
//       <chapters><chapter path="..." canvas="...">
//         <assets>...</assets><metrics><m k="..." v="..."/></metrics>
//       </chapter></chapters>
//     </episode></episodes>
//   </manifest>
struct DramaManifest {
    String data;
    List<ManifestEpisode> episodes;

    // Null for an empty text (nothing logged), and for a text that is not a manifest
    // (malformed XML, another document element, a document type declaration), with one
    // error line. Names are case-sensitive; unknown elements and attributes are ignored
    // and child elements may come in any order. Never throws.
    static std::optional<DramaManifest> Parse(std::string_view text);

    // The flat asset list: episode assets, then each chapter's, with empty paths skipped;
    // a path met again takes the later hash at its first position. Every chapter's own
    // "canvas" and "path" files are then left out, whichever episode listed them. Missing
    // wrapper elements count as empty lists.
    std::vector<ManifestAsset> GetAssets() const;
};

}  // namespace Quillane::Player::DramaApp
