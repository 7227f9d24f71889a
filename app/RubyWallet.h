#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/Chapter.h"

namespace Quillane::Player::DramaApp {

// The reader's rubies and the prices of a chapter's choices. By default a premium choice
// costs 1 ruby and a plain one nothing; a price list given by purchase id says otherwise.
// A bought choice is free from then on.
class RubyWallet {
public:
    enum class Purchase { Bought, Free, TooFewRubies };

    explicit RubyWallet(std::int32_t rubies = 0);

    // The default prices of every choice of chapter (after its purchase ids were given).
    void PriceChoicesOf(const Chapter& chapter);
    // Prices by purchase id, taking precedence over the defaults.
    void SetPrices(std::map<std::string, std::int32_t, std::less<>> prices);

    // Below 1: free, or bought already; unknown ids are free.
    std::int32_t Price(std::string_view purchaseID) const;
    // Pays for the choice when there are rubies enough; nothing changes otherwise.
    Purchase Buy(std::string_view purchaseID);
    std::int32_t Rubies() const { return rubies_; }

private:
    std::int32_t rubies_;
    std::map<std::string, std::int32_t, std::less<>> defaults_;
    std::map<std::string, std::int32_t, std::less<>> prices_;
    std::set<std::string, std::less<>> bought_;
};

}  // namespace Quillane::Player::DramaApp
