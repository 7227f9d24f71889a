// scripts/build-jobs: a build's parallelism from the cores and the memory available.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/TempDir.h"

namespace Quillane::Tools {
namespace {

std::string Jobs(const Testing::TempDir& dir, long availableMb, int cores, const char* preset,
                 const std::string& perJob = "") {
    const auto meminfo = dir.Path() / "meminfo";
    std::ofstream(meminfo) << "MemTotal:       99999999 kB\nMemFree:          1000 kB\nMemAvailable:   "
                           << availableMb * 1024 << " kB\n";
    const std::string command = "QUILLANE_MEMINFO='" + meminfo.string() +
                                "' QUILLANE_CORES=" + std::to_string(cores) +
                                (perJob.empty() ? "" : " QUILLANE_JOB_MB=" + perJob) + " " + SOURCE_DIR +
                                "/scripts/build-jobs " + preset;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[64];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

TEST(BuildJobsTest, TheCoresUnlessTheMemoryHoldsFewer) {
    const Testing::TempDir dir;
    struct Case {
        long availableMb;
        int cores;
        const char* preset;
        const char* perJob;
        const char* jobs;
    };
    const Case cases[] = {
        {64000, 8, "default", "", "8\n"},     // plenty of memory: the cores
        {4000, 8, "default", "1000", "4\n"},  // 4 GB at 1 GB a compiler
        {4500, 8, "default", "1000", "4\n"},  // rounded down
        {300, 8, "default", "1000", "1\n"},   // never fewer than one
        {8000, 64, "asan", "2000", "4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.availableMb) + " MB, " + std::to_string(c.cores) + " cores");
        EXPECT_EQ(Jobs(dir, c.availableMb, c.cores, c.preset, c.perJob), c.jobs);
    }
    // The measured figures: an asan compiler needs more than a default one.
    EXPECT_LE(std::stoi(Jobs(dir, 16000, 64, "asan")), std::stoi(Jobs(dir, 16000, 64, "default")));
}

}  // namespace
}  // namespace Quillane::Tools
