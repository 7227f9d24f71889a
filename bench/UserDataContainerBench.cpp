/*
 * Times packing and unpacking of user data at 1 KiB and 64 KiB, with the input made before the
 * timed loop in both cases.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "resources/userdata/UserDataContainer.h"

namespace {

using Quillane::Player::UserDataContainer;

std::vector<std::uint8_t> SaveLike(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // The literal has 21 characters, so the index never reaches its terminator. i >> 9 changes
    // every 512 bytes, so 1 KiB holds two variants of the text.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>("variables: 12, flags;"[i % 21] ^ (i >> 9));
    return bytes;
}

void BM_UserDataPack(benchmark::State& state) {
    const auto plain = SaveLike(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(UserDataContainer::Pack(plain));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UserDataPack)->Arg(1 << 10)->Arg(64 << 10);

void BM_UserDataUnpack(benchmark::State& state) {
    const auto packed = UserDataContainer::Pack(SaveLike(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(UserDataContainer::Unpack(packed));
    // Counts the plain bytes, not the packed ones, so this rate compares with the packing one.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UserDataUnpack)->Arg(1 << 10)->Arg(64 << 10);

}  // namespace
