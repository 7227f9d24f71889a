/*
 * Serves scripted files over loopback HTTP and records what was asked of it. A request is counted
 * under the lock, waits without it, and takes it again to choose the answer, so tests can change
 * or read the script from another thread meanwhile.
 */
#include "tests/resources/StorageScript.h"

#include <memory>
#include <thread>

namespace Quillane::Testing {

namespace {

std::unique_ptr<httplib::Server> NoDelayServer() {
    auto server = std::make_unique<httplib::Server>();
    // Set before the socket is bound: without it the body, written after the headers,
    // waits for the client's delayed acknowledgement.
    server->set_tcp_nodelay(true);
    return server;
}

}  // namespace

StorageScript::StorageScript() : server_(NoDelayServer(), "http") {
    server_.Http().Get("/files/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1].str();
        std::chrono::milliseconds delay{0};
        {
            std::lock_guard lock(mutex_);
            ++hits_[path];
            Host::HttpHeaders& seen = lastHeaders_[path];
            seen.Clear();
            for (const auto& [name, value] : req.headers) seen.Add(name, value);
            // The counter is raised before the comparison, so the current request is included in
            // the peak.
            peak_ = std::max(peak_, ++inFlight_);
            delay = delay_;
        }
        // Sleeping with the lock held would make requests wait for each other, and they would no
        // longer overlap.
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        std::lock_guard lock(mutex_);
        --inFlight_;
        // Looked up after the delay, so a Put made during the wait still decides this answer.
        const auto found = files_.find(path);
        if (found == files_.end()) {
            res.status = 404;
            return;
        }
        File& file = found->second;
        // Counts down in the stored entry: with failFirst at 2, two requests get 500 and the third
        // gets the file.
        if (file.failFirst > 0) {
            --file.failFirst;
            res.status = 500;
            return;
        }
        for (const Host::HttpHeader& field : file.headers.Fields()) res.set_header(field.name, field.value);
        res.status = file.status;
        res.set_content(file.body, "application/octet-stream");
    });
    server_.Start();
}

StorageScript::~StorageScript() {
    // Stopped while the mutex and maps used by the handler still exist.
    server_.Stop();
}

void StorageScript::Put(const std::string& path, File file) {
    std::lock_guard lock(mutex_);
    // Replaces the whole entry, including what remained of its failures.
    files_[path] = std::move(file);
}

void StorageScript::SetDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
}

std::string StorageScript::Url(const std::string& path) const {
    return server_.Url("/files/" + path);
}

int StorageScript::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
}

int StorageScript::PeakInFlight() const {
    std::lock_guard lock(mutex_);
    return peak_;
}

Host::HttpHeaders StorageScript::LastHeaders(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = lastHeaders_.find(path);
    return found == lastHeaders_.end() ? Host::HttpHeaders{} : found->second;
}

}  // namespace Quillane::Testing
