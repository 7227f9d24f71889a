/*
 * Forks a child that sets metadata, installs the handler and raises SIGABRT, while the parent
 * reads the child's stderr through a pipe and then checks how it ended.
 */
#include "host/CrashReporter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <string>

namespace Quillane::Host {
namespace {

TEST(CrashReporterTest, AFatalSignalWritesTheMetadataAndStillEndsTheProcessByIt) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        CrashReporter::SetUserMetadata("ui", "mm");
        CrashReporter::SetUserMetadata("userID", "42");
        CrashReporter::InstallSignalHandler();
        std::raise(SIGABRT);
        // Reached only if the signal did not end the child; the parent's WIFSIGNALED check then
        // fails.
        _exit(0);
    }
    // While the parent holds a write end, read never reports end of file and the loop below would
    // hang.
    close(pipeEnds[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    EXPECT_NE(output.find("ui=\"mm\""), std::string::npos) << output;
    EXPECT_NE(output.find("userID=\"42\""), std::string::npos) << output;
}

}  // namespace
}  // namespace Quillane::Host
