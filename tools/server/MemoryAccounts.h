#pragma once

#include "tools/server/Accounts.h"

#include <map>

namespace Quillane::Server {

// Accounts for as long as the server runs.
class MemoryAccounts : public Accounts {
public:
    Grant Check(const std::string& username, const std::string& password) override;
    bool Known(const std::string& username) override;

private:
    std::map<std::string, std::string> passwords_;
};

}  // namespace Quillane::Server
