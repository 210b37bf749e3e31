#include "platform/services/Http.h"

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::Http;
using platform::HttpResult;
using platform::HttpSettings;

// Waits for a condition that the worker thread brings about; the deadline only keeps a broken
// build from hanging, it is not a speed check.
template <class Condition>
bool WaitFor(Condition condition) {
    // The condition is checked before the clock, so one that already holds returns without
    // sleeping. It runs on the calling thread, which is why callers can put Pump inside it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/ok", [this](const httplib::Request&, httplib::Response& response) {
            ++okRequests;
            response.set_content("hello", "text/plain");
        });
        server.Get("/agent", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("User-Agent"), "text/plain");
        });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("broken", "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            WaitFor([this] { return released.load(); });
            response.set_content("late", "text/plain");
        });
        server.Get("/sized", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.get_param_value("n")), 'x'), "text/plain");
        });
        server.Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 4096) {
                    sink.done();
                    return true;
                }
                return sink.write(std::string(512, 'c').data(), 512);
            });
        });
        ASSERT_TRUE(platform::Files::WriteFileAtomically(temp / "secret", "local secret"));
        server.Get("/to-file", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file://" + (temp / "secret").string());
        });
        server.Get("/to-ok",
                   [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/ok"); });
        server.Get("/loop",
                   [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(WaitFor([this] { return server.is_running(); }));
        platform::Log::ClearRecent();
    }

    // The flag must be raised before the join: the server thread ends only once its running
    // handlers return, and a stalled one would hold it up. The joinable check covers a SetUp that
    // failed before the thread was started.
    void TearDown() override {
        released = true;
        server.stop();
        if (serverThread.joinable()) serverThread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    static HttpSettings Quick() {
        HttpSettings settings;
        settings.connectTimeout = 1s;
        settings.totalTimeout = 2s;
        return settings;
    }

    // Turns the asynchronous Get into a blocking call by pumping on this thread until the callback
    // has filled the local result. If no answer comes before the deadline, the expectation fails
    // with the URL and the caller gets a default HttpResult.
    static HttpResult Fetch(Http& http, const std::string& url) {
        std::optional<HttpResult> result;
        http.Get(url, [&result](const HttpResult& done) { result = done; });
        EXPECT_TRUE(WaitFor([&] {
            http.Pump();
            return result.has_value();
        })) << url;
        return result.value_or(HttpResult{});
    }

    testsupport::TempDir temp;
    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    // Atomic because the server's handler threads touch these while the test thread writes or
    // reads them.
    std::atomic<bool> released{false};
    std::atomic<int> okRequests{0};
};

TEST_F(HttpTest, AnswersComeBackWithTheirStatusBodyAndWhyTheyFailed) {
    struct Case {
        const char* path;
        std::chrono::milliseconds totalTimeout;
        bool ok;
        std::optional<long> status;
        const char* body;
        // Empty for a success, whose error must be empty; a failure always says something.
        const char* errorHolds;
    };
    // The stall is last: its handler holds one server thread until the test ends.
    const Case cases[] = {
        {"/ok", 2000ms, true, 200, "hello", ""},
        {"/fail", 2000ms, false, 500, "broken", "500"},
        {"/stall", 200ms, false, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        HttpSettings settings = Quick();
        settings.totalTimeout = c.totalTimeout;
        Http http(settings);
        const HttpResult result = Fetch(http, Url(c.path));
        EXPECT_EQ(result.ok, c.ok) << c.path;
        if (c.status) {
            EXPECT_EQ(result.status, *c.status) << c.path;
        }
        EXPECT_EQ(result.body, c.body) << c.path;
        EXPECT_EQ(result.error.empty(), c.ok) << c.path << ": " << result.error;
        EXPECT_NE(result.error.find(c.errorHolds), std::string::npos) << c.path << ": " << result.error;
    }
}

TEST_F(HttpTest, RequestsCarryTheUserAgentTheGameGives) {
    HttpSettings settings = Quick();
    settings.userAgent = "SomeGame/2";
    Http named(settings);
    EXPECT_EQ(Fetch(named, Url("/agent")).body, "SomeGame/2");
    // Without one, the engine names no game: curl sends none of its own unless asked.
    Http plain(Quick());
    EXPECT_EQ(Fetch(plain, Url("/agent")).body.find("SomeGame"), std::string::npos);
}

TEST_F(HttpTest, BodyOverTheCapIsRefusedWhetherAnnouncedOrNot) {
    HttpSettings settings = Quick();
    settings.maxBodyBytes = 1000;
    Http http(settings);
    struct Case {
        std::string path;
        bool ok;
    };
    const Case cases[] = {
        {"/sized?n=1000", true}, {"/sized?n=1001", false}, {"/sized?n=50000", false}, {"/chunked", false}};
    for (const Case& item : cases) {
        const HttpResult result = Fetch(http, Url(item.path));
        EXPECT_EQ(result.ok, item.ok) << item.path;
        if (item.ok) {
            EXPECT_EQ(result.body.size(), 1000u);
        } else {
            EXPECT_NE(result.error.find("too large"), std::string::npos) << item.path << ": " << result.error;
            EXPECT_EQ(result.body, "") << item.path;
        }
    }
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToTheWebAndOnlyAFewTimes) {
    Http http(Quick());
    const HttpResult followed = Fetch(http, Url("/to-ok"));
    EXPECT_TRUE(followed.ok);
    EXPECT_EQ(followed.body, "hello");

    // A file address given directly to Get is allowed, as FileAddressesAreRead shows, but a web
    // server must not be able to steer the client to one.
    const HttpResult toFile = Fetch(http, Url("/to-file"));
    EXPECT_FALSE(toFile.ok);
    EXPECT_FALSE(toFile.error.empty());
    EXPECT_EQ(toFile.body, "");

    // /loop redirects to itself, so only a limit on the number of hops, or the total timeout, can
    // end this request.
    const HttpResult loop = Fetch(http, Url("/loop"));
    EXPECT_FALSE(loop.ok);
    EXPECT_FALSE(loop.error.empty());
}

TEST_F(HttpTest, FileAddressesAreRead) {
    ASSERT_TRUE(platform::Files::WriteFileAtomically(temp / "list.json", "{\"promocodes\": []}"));
    Http http(Quick());
    const HttpResult result = Fetch(http, "file://" + (temp / "list.json").string());
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, "{\"promocodes\": []}");
    EXPECT_FALSE(Fetch(http, "file://" + (temp / "missing.json").string()).ok);
}

TEST_F(HttpTest, OtherProtocolsAreRefused) {
    Http http(Quick());
    for (const char* url : {"ftp://127.0.0.1/", "gopher://127.0.0.1/", "dict://127.0.0.1/"}) {
        const HttpResult result = Fetch(http, url);
        EXPECT_FALSE(result.ok) << url;
        EXPECT_FALSE(result.error.empty()) << url;
    }
}

TEST_F(HttpTest, CallbacksRunOnlyInsidePumpOnTheCallingThread) {
    Http http(Quick());
    int calls = 0;
    std::thread::id caller;
    http.Get(Url("/ok"), [&](const HttpResult&) {
        ++calls;
        caller = std::this_thread::get_id();
    });
    // Waits without pumping, so the result is finished and queued while the callback has not yet
    // run.
    ASSERT_TRUE(WaitFor([&] { return http.ReadyCount() == 1; }));
    EXPECT_EQ(calls, 0);
    http.Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(caller, std::this_thread::get_id());
    // A delivered result must leave the queue, so a second Pump finds nothing to call.
    http.Pump();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, OfflineSendsNothingAndFailsAtTheNextPump) {
    HttpSettings settings = Quick();
    settings.internetReachable = false;
    Http http(settings);
    EXPECT_FALSE(http.InternetReachable());
    std::optional<HttpResult> result;
    http.Get(Url("/ok"), [&](const HttpResult& done) { result = done; });
    EXPECT_FALSE(result.has_value());
    http.Pump();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    EXPECT_FALSE(result->error.empty());
    // The counter sits in the server's handler, so zero proves that no request arrived, not just
    // that an error was reported.
    EXPECT_EQ(okRequests.load(), 0);
    http.SetInternetReachable(true);
    EXPECT_TRUE(Fetch(http, Url("/ok")).ok);
}

TEST_F(HttpTest, AFileIsReadEvenOfflineAndAnsweredAtTheNextPump) {
    ASSERT_TRUE(platform::Files::WriteFileAtomically(temp / "list.json", "[1]"));
    HttpSettings settings = Quick();
    settings.internetReachable = false;
    Http http(settings);
    std::optional<HttpResult> result;
    // The upper-case scheme checks that file addresses are recognised whatever their case; one
    // taken for a web address would be refused while offline.
    http.Get("FILE://" + (temp / "list.json").string(), [&](const HttpResult& done) { result = done; });
    EXPECT_FALSE(result.has_value()) << "never answered inside Get";
    EXPECT_EQ(http.ReadyCount(), 1u) << "a local read does not wait for the worker";
    http.Pump();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->body, "[1]");
}

TEST_F(HttpTest, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
    Http http(Quick());
    bool secondRan = false;
    http.Get(Url("/ok"), [](const HttpResult&) { throw std::runtime_error("handler broke"); });
    http.Get(Url("/ok"), [&](const HttpResult&) { secondRan = true; });
    // The first handler's exception has to be caught inside Pump. If it escaped, it would leave
    // this lambda and fail the test before the second callback was seen.
    ASSERT_TRUE(WaitFor([&] {
        http.Pump();
        return secondRan;
    }));
    EXPECT_TRUE(platform::Log::Contains("handler broke"));
}

TEST_F(HttpTest, NoCallbackRunsAfterDestruction) {
    bool called = false;
    {
        Http http(Quick());
        http.Get(Url("/ok"), [&](const HttpResult&) { called = true; });
        ASSERT_TRUE(WaitFor([&] { return http.ReadyCount() == 1; }));
        // Leaves one result finished but undelivered and one request still held by the server, so
        // the destructor meets both states. The flag is declared outside the block so that a late
        // callback would still show.
        http.Get(Url("/stall"), [&](const HttpResult&) { called = true; });
    }
    EXPECT_FALSE(called);
}

}  // namespace
