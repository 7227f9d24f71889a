/*
 * Runs the server program as a child process and talks to it over HTTP on the loopback address.
 * The port is read from the first line the child prints, so a test must read that line before it
 * can send a request. One test stops the server and starts it again with the same data folder to
 * show that registrations last; the other checks the exit status of runs that end by themselves.
 */
#include "host/HttpTransport.h"
#include "resources/cache/AssetDownload.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempDir.h"
#include "tests/tools/server/TestDrama.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <string>
#include <vector>

// POSIX leaves the declaration of environ to the program; it is passed on so that the child
// inherits the environment.
extern char** environ;

namespace Quillane::Testing {
namespace {

// quillane-server as a process: started with its arguments, its port read from its first
// line, stopped with SIGTERM.
class ServerProcess {
public:
    // The child's stdout becomes the write end of a pipe. The parent closes its own copy of that
    // end, otherwise a read would not see the end of the output when the child exits.
    explicit ServerProcess(std::vector<std::string> arguments) {
        int pipe[2];
        // The local array hides the function of the same name, hence the :: in the call.
        EXPECT_EQ(::pipe(pipe), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        arguments.insert(arguments.begin(), SERVER_PROGRAM);
        std::vector<char*> argv;
        // The pointers refer to the strings in arguments, so the program name must be inserted
        // before they are collected. The list ends with a null pointer, as posix_spawn requires.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, SERVER_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        output_ = pipe[0];
    }
    // Stops the child before closing the pipe, so it does not write to a pipe without a reader.
    // After an earlier Stop or Wait this sends no signal.
    ~ServerProcess() {
        Stop();
        ::close(output_);
    }

    // The first line of stdout, or empty when none comes within 10 s.
    std::string Line() {
        std::string line;
        // Reads one byte at a time so that nothing after the newline is taken from the pipe. The
        // end of the output ends the loop too, with the text read so far.
        pollfd ready{output_, POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 10000) == 1 && ::read(output_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // The exit status, after SIGTERM.
    int Stop() {
        // The guard matters: kill with a pid of -1 would signal every process the user may signal.
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        return Wait();
    }
    // The exit status of a run that ends by itself.
    int Wait() {
        // The child can be waited for once, so later calls return the stored status.
        if (pid_ <= 0) return status_;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Marks the child as reaped; its pid may by then belong to another process.
        pid_ = -1;
        // A child ended by a signal gives 128 plus its number, as in a shell: SIGTERM is 15, so
        // 143. A Stop that returns 0 therefore means the program caught the signal and ended
        // normally.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int status_ = -1;
};

Host::HttpReply Send(Host::HttpRequest request) {
    Host::HttpTransport transport;
    std::optional<Host::HttpReply> reply;
    transport.Send(std::move(request), [&](Host::HttpReply r) { reply = std::move(r); });
    EXPECT_TRUE(PumpUntil(transport, [&] { return reply.has_value(); }));
    return reply.value_or(Host::HttpReply{});
}

// The username is fixed, so repeated grants concern one install and differ in the password alone.
int Grant(int port, const std::string& password) {
    Host::HttpRequest request{
        Host::HttpMethod::Post, "http://127.0.0.1:" + std::to_string(port) + "/oauth/token", {}, {}};
    request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
    const std::string form =
        "grant_type=password&client_id=2&client_secret=s3cret&username=install&password=" + password +
        "&package_name=org.example.tale&app_type_id=1&scope=%2A";
    request.body.assign(form.begin(), form.end());
    return Send(std::move(request)).status;
}

TEST(ServerProgramTest, ServesTheDramaOnTheLoopbackAndContinuesOnTheNextRun) {
    TempDir folder;
    WriteTestDrama(folder.Path() / "tale");
    // Port 0 lets the system choose a free port, so that parallel runs do not collide.
    const std::vector<std::string> arguments{"--drama",         (folder.Path() / "tale").string(),
                                             "--data-dir",      (folder.Path() / "state").string(),
                                             "--port",          "0",
                                             "--client-secret", "s3cret"};
    {
        ServerProcess server(arguments);
        const std::string line = server.Line();
        // Checked first because stoi throws on an empty string.
        ASSERT_FALSE(line.empty());
        const int port = std::stoi(line);
        ASSERT_GT(port, 0);
        EXPECT_EQ(Grant(port, "guid-1"), 200);

        // The 7 is the drama_id in server.json. WriteTestDrama writes no manifest.xml, so the
        // server makes it itself.
        const std::string manifest = "http://127.0.0.1:" + std::to_string(port) + "/storage/7/manifest.xml";
        Host::HttpRequest keyed{
            Host::HttpMethod::Get, manifest, Player::AssetDownload::KeyHeaders("k3y"), {}};
        const Host::HttpReply served = Send(keyed);
        EXPECT_EQ(served.status, 200);
        EXPECT_NE(std::string(served.body.begin(), served.body.end()).find("<manifest"), std::string::npos);
        EXPECT_EQ(Send({Host::HttpMethod::Get, manifest, {}, {}}).status, 403);
        Host::HttpRequest wrongKey{
            Host::HttpMethod::Get, manifest, Player::AssetDownload::KeyHeaders("key"), {}};
        EXPECT_EQ(Send(wrongKey).status, 403);
        Host::HttpRequest description{Host::HttpMethod::Get,
                                      "http://127.0.0.1:" + std::to_string(port) + "/storage/7/server.json",
                                      Player::AssetDownload::KeyHeaders("k3y"),
                                      {}};
        // The key is right and server.json exists in the folder, yet the answer is 404.
        EXPECT_EQ(Send(description).status, 404);  // only the files the drama names
        EXPECT_EQ(server.Stop(), 0);
    }
    // The first process has ended with its scope, so the registration can only come from the state
    // folder.
    ServerProcess again(arguments);
    const int port = std::stoi(again.Line());
    EXPECT_EQ(Grant(port, "guid-2"), 400);  // the first guid of the install is required
    EXPECT_EQ(Grant(port, "guid-1"), 200);
}

TEST(ServerProgramTest, ABadCommandLineOrFolderFailsWithAMessage) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    TempDir empty;
    // A bad command line exits with 2, a folder without a drama with 1, and help with 0. 70000 is
    // above the highest port, 65535.
    const Case cases[] = {
        {{}, 2},
        {{"--port", "70000", "--drama", "x"}, 2},
        {{"--fault", "12=drop", "--drama", "x"}, 2},
        {{"--drama", empty.Path().string(), "--data-dir", (empty.Path() / "state").string()}, 1},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        ServerProcess server(c.arguments);
        // Waits without a signal: these runs must end on their own, and one that kept serving
        // would block here.
        EXPECT_EQ(server.Wait(), c.status) << (c.arguments.empty() ? "" : c.arguments[0]);
    }
}

}  // namespace
}  // namespace Quillane::Testing
