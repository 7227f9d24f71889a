#include "resources/providers/ZipResProvider.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include <zip.h>

#include "host/Log.h"
#include "host/TextCase.h"
#include "resources/providers/RelativeName.h"

namespace Quillane::Player {
namespace {

// Deflate's best ratio is 1032 to 1: no entry inflates past that from the bytes the
// archive really has, whatever its header states.
constexpr std::uint64_t deflateMaxRatio = 1032;
// Bytes read at a time; the buffer grows with what really arrives.
constexpr std::size_t readChunk = std::size_t{64} << 10;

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

ZipResProvider::ZipResProvider(const std::string& path, Settings settings) : settings_(settings) {
    const std::string failure = "Unable to read zip file " + path + " error: ";
    // libzip takes an empty file for a new, empty archive; here it is no archive at all.
    std::error_code sizeError;
    archiveBytes_ = std::filesystem::file_size(path, sizeError);
    if (archiveBytes_ == 0 && !sizeError) {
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

ZipResProvider::ZipResProvider(std::vector<std::uint8_t> data, Settings settings)
    : settings_(settings), archiveBytes_(data.size()), data_(std::move(data)) {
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
        std::string key = Host::TextCase::Lower(name);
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
        stat.size > settings_.maxEntryBytes) {
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), entry, 0),
                                                           &zip_fclose);
    if (!file) return std::nullopt;
    // The stated size is only a hint: memory follows the bytes that really inflate, and
    // the first reservation is no more than the archive could hold.
    const std::uint64_t possible =
        archiveBytes_ > UINT64_MAX / deflateMaxRatio ? UINT64_MAX : archiveBytes_ * deflateMaxRatio;
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(std::min({stat.size, possible, std::uint64_t{readChunk}})));
    // One byte past the stated size: reading to the end is what makes libzip check the
    // CRC, and more data than stated is damage too.
    const std::uint64_t wanted = stat.size + 1;
    while (bytes.size() < wanted) {
        const std::size_t done = bytes.size();
        const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(readChunk, wanted - done));
        bytes.resize(done + step);
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + done, step);
        if (got < 0) return std::nullopt;  // damaged
        bytes.resize(done + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    if (bytes.size() != stat.size) return std::nullopt;  // shorter or longer than stated
    return bytes;
}

void ZipResProvider::LoadDataImplementation(const std::string& name, BytesCallback onLoaded) {
    std::optional<Bytes> bytes;
    if (archive_ && !name.empty() && RelativeName::StaysInside(name)) {
        auto found = index_.find(Host::TextCase::Lower(name));
        if (found != index_.end()) {
            bytes = Extract(found->second);
            if (!bytes) Host::Log::Warning("damaged zip entry " + name);
        }
    }
    if (onLoaded) onLoaded(std::move(bytes));
}

bool ZipResProvider::ListImplementation(const std::string& subPath, const ListCallback& onReady) {
    const std::string prefix = Host::TextCase::Lower(subPath);
    std::vector<std::string> listed;
    for (const std::string& name : names_) {
        if (name.compare(0, prefix.size(), prefix) == 0) listed.push_back(name.substr(prefix.size()));
    }
    if (onReady) onReady(std::move(listed));
    return true;
}

}  // namespace Quillane::Player
