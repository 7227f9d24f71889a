/*
 * Registers an unknown username with the password it first arrives with, and afterwards accepts
 * that name only with the same password.
 */
#include "tools/server/MemoryAccounts.h"

namespace Quillane::Server {

Accounts::Grant MemoryAccounts::Check(const std::string& username, const std::string& password) {
    // emplace leaves an existing entry as it is, so a wrong password does not replace the stored
    // one.
    const auto [entry, added] = passwords_.emplace(username, password);
    if (added) return Grant::Registered;
    return entry->second == password ? Grant::Accepted : Grant::Refused;
}

bool MemoryAccounts::Known(const std::string& username) {
    return passwords_.count(username) != 0;
}

}  // namespace Quillane::Server
