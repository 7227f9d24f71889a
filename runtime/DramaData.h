#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/binary/OrderedMap.h"
#include "resources/binary/Record.h"
#include "resources/binary/ValueType.h"
#include "runtime/Command.h"

namespace Quillane::Player::Drama {

// One story: its language, the reader's default name, orientation and episodes in order.
class DramaData : public Record {
    QUILLANE_RECORD()

public:
    enum class Orientation : std::int32_t { Portrait = 0, Landscape = 1 };

    // One chapter of an episode: its script file, the data file of each module that has
    // one (by module class name) and the files it needs.
    class Chapter : public Record {
        QUILLANE_RECORD()

    public:
        std::string id = Command::NewId();
        std::string path;
        OrderedMap<std::string, std::string> modules;
        std::vector<std::string> assets;
    };

    class Episode : public Record {
        QUILLANE_RECORD()

    public:
        std::string id = Command::NewId();
        std::string name;
        std::string thumbnail;
        std::vector<std::shared_ptr<Chapter>> chapters;
    };

    std::string id = Command::NewId();
    std::string package;
    std::string lang;
    std::string defaultPlayerName;
    Orientation orientation = Orientation::Portrait;
    std::vector<std::shared_ptr<Episode>> episodes;
};

const EnumInfo& DescribeEnum(DramaData::Orientation*);

}  // namespace Quillane::Player::Drama
