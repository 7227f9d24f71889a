#include "resources/providers/ZipResProvider.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <zip.h>

#include "host/Log.h"
#include "resources/providers/RelativeName.h"

namespace Quillane::Player {
namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string ErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

}  // namespace

void ZipResProvider::ArchiveCloser::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipResProvider::ZipResProvider(const std::string& path) {
    const std::string failure = "Unable to read zip file " + path + " error: ";
    // libzip takes an empty file for a new, empty archive; here it is no archive at all.
    std::error_code sizeError;
    if (std::filesystem::file_size(path, sizeError) == 0 && !sizeError) {
        Host::Log::Error(failure + ErrorText(ZIP_ER_NOZIP));
        return;
    }
    int code = 0;
    archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive_) {
        Host::Log::Error(failure + ErrorText(code));
        return;
    }
    BuildIndex(failure);
}

ZipResProvider::ZipResProvider(std::vector<std::uint8_t> data) : data_(std::move(data)) {
    const std::string failure = "Unable to read zip, error: ";
    zip_error_t error;
    zip_error_init(&error);
    if (data_.empty()) zip_error_set(&error, ZIP_ER_NOZIP, 0);
    zip_source_t* source =
        data_.empty() ? nullptr : zip_source_buffer_create(data_.data(), data_.size(), 0, &error);
    if (source) {
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        if (!archive_) zip_source_free(source);
    }
    if (!archive_) {
        Host::Log::Error(failure + ErrorText(&error));
        zip_error_fini(&error);
        return;
    }
    zip_error_fini(&error);
    BuildIndex(failure);
}

ZipResProvider::~ZipResProvider() = default;

void ZipResProvider::BuildIndex(const std::string& failure) {
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto entry = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive_.get(), entry, ZIP_FL_ENC_RAW);
        if (!raw) continue;
        const std::string name = raw;
        if (name.empty() || name.back() == '/') continue;  // folders
        std::string key = LowerAscii(name);
        if (index_.count(key) > 0) {
            Host::Log::Error(failure + "two entries differ only in letter case: " + name);
            return;
        }
        index_.emplace(key, entry);
        names_.push_back(std::move(key));
    }
}

std::optional<ResProvider::Bytes> ZipResProvider::Extract(std::uint64_t entry) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_.get(), entry, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > MaxEntrySize) {
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), entry, 0),
                                                           &zip_fclose);
    if (!file) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(stat.size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + done, bytes.size() - done);
        if (got <= 0) return std::nullopt;  // damaged or shorter than stated
        done += static_cast<std::size_t>(got);
    }
    // Reading to the end is what makes libzip check the CRC; more data than stated is damage too.
    std::uint8_t extra = 0;
    if (zip_fread(file.get(), &extra, 1) != 0) return std::nullopt;
    return bytes;
}

void ZipResProvider::LoadDataImplementation(const std::string& name, BytesCallback onLoaded) {
    std::optional<Bytes> bytes;
    if (archive_ && !name.empty() && RelativeName::StaysInside(name)) {
        auto found = index_.find(LowerAscii(name));
        if (found != index_.end()) {
            bytes = Extract(found->second);
            if (!bytes) Host::Log::Warning("damaged zip entry " + name);
        }
    }
    if (onLoaded) onLoaded(std::move(bytes));
}

bool ZipResProvider::ListImplementation(const std::string& subPath, const ListCallback& onReady) {
    const std::string prefix = LowerAscii(subPath);
    std::vector<std::string> listed;
    for (const std::string& name : names_) {
        if (name.compare(0, prefix.size(), prefix) == 0) listed.push_back(name.substr(prefix.size()));
    }
    if (onReady) onReady(std::move(listed));
    return true;
}

}  // namespace Quillane::Player
