#pragma once

#include <string>

namespace Quillane::Server {

// The installs the token endpoint knows: each user name with the password it first came with.
class Accounts {
public:
    enum class Grant { Registered, Accepted, Refused };

    virtual ~Accounts() = default;
    // A user name met for the first time is registered with this password; afterwards
    // only the same password is accepted.
    virtual Grant Check(const std::string& username, const std::string& password) = 0;
    virtual bool Known(const std::string& username) = 0;
};

}  // namespace Quillane::Server
