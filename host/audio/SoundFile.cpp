/*
 * Decodes sound held in memory by giving libsndfile a set of callbacks over a shared byte vector.
 * Open creates the object first, because its address is what the callbacks receive, and libsndfile
 * already reads through them while opening. Two positions exist side by side: position_ is a byte
 * offset moved by the callbacks, whereas the public Read and Seek count in sample frames.
 */
#include "host/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Quillane::Host {

// The callbacks libsndfile calls, with the SoundFile itself as user. They sit in a friend struct
// to reach its private bytes and position.
struct SoundFileIo {
    static SoundFile& Of(void* user) { return *static_cast<SoundFile*>(user); }
    static std::int64_t Size(const SoundFile& file) { return static_cast<std::int64_t>(file.bytes_->size()); }

    static sf_count_t Length(void* user) { return Size(Of(user)); }

    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        SoundFile& file = Of(user);
        const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position_ : Size(file);
        // Offsets come from the file's own headers: keep the sum from overflowing.
        if (offset > 0 && base > INT64_MAX - offset) return -1;
        const std::int64_t target = base + offset;
        if (target < 0) return -1;
        // A target past the end is accepted; Read then finds nothing left and returns 0. Rejected
        // seeks leave the position unchanged.
        file.position_ = target;
        return target;
    }

    static sf_count_t Read(void* out, sf_count_t count, void* user) {
        SoundFile& file = Of(user);
        const std::int64_t left = Size(file) - file.position_;
        if (left <= 0 || count <= 0) return 0;
        // With 100 bytes left, a request for 4096 copies 100, and the next one returns 0.
        const std::int64_t taken = std::min<std::int64_t>(count, left);
        std::memcpy(out, file.bytes_->data() + file.position_, static_cast<std::size_t>(taken));
        file.position_ += taken;
        return taken;
    }

    // Takes nothing, as Open uses read mode only.
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

    static sf_count_t Tell(void* user) { return Of(user).position_; }
};

namespace {

// One table serves all readers, since what differs between them travels in the user pointer.
SF_VIRTUAL_IO& ReadOnlyIo() {
    static SF_VIRTUAL_IO io{SoundFileIo::Length, SoundFileIo::Seek, SoundFileIo::Read, SoundFileIo::Write,
                            SoundFileIo::Tell};
    return io;
}

bool IsDataError(int code) {
    switch (code) {
        case SF_ERR_UNRECOGNISED_FORMAT:
        case SF_ERR_MALFORMED_FILE:
        case SF_ERR_UNSUPPORTED_ENCODING: return true;
        default:
            // libsndfile's format-specific codes (a missing chunk, a bad header field)
            // all lie above the generic ones; only the system error is not about the data.
            return code > SF_ERR_UNSUPPORTED_ENCODING;
    }
}

}  // namespace

// On success error and invalidData keep whatever the caller had in them. Null or empty bytes count
// as invalid data without asking libsndfile.
std::unique_ptr<SoundFile> SoundFile::Open(Bytes bytes, std::string& error, bool& invalidData) {
    if (!bytes || bytes->empty()) {
        error = "no data";
        invalidData = true;
        return nullptr;
    }
    auto file = std::make_unique<SoundFile>(std::move(bytes), Key{});
    SF_INFO info{};
    file->file_ = sf_open_virtual(&ReadOnlyIo(), SFM_READ, &info, file.get());
    if (!file->file_) {
        // A failed open leaves no handle to ask, so the code comes from libsndfile's global error
        // state, read before another open can replace it.
        const int code = sf_error(nullptr);
        error = sf_error_number(code);
        invalidData = IsDataError(code);
        return nullptr;
    }
    file->channels_ = info.channels;
    file->sampleRate_ = info.samplerate;
    file->frames_ = info.frames;
    file->majorFormat_ = info.format & SF_FORMAT_TYPEMASK;
    // Integer data read as float comes out in -1..1.
    sf_command(file->file_, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    return file;
}

SoundFile::~SoundFile() {
    // Runs before bytes_ is released, so the callbacks' data outlives the handle. After a failed
    // open there is no handle to close.
    if (file_) sf_close(file_);
}

std::int64_t SoundFile::Read(float* frames, std::int64_t count) {
    if (count <= 0) return 0;
    // Counts frames, not samples: frames must have room for count times the channel count, 2048
    // floats for 1024 stereo frames.
    const sf_count_t read = sf_readf_float(file_, frames, count);
    return read > 0 ? read : 0;
}

bool SoundFile::Seek(std::int64_t frame) {
    return sf_seek(file_, frame, SEEK_SET) == frame;
}

std::string SoundFile::LastError() const {
    return sf_strerror(file_);
}

}  // namespace Quillane::Host
