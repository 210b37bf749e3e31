#include "promo/Promocodes.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "catalogue/PlayerData.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "promo/PromoTime.h"
#include "promo/PromocodesInit.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// TWICE appears a second time with different amounts (9 instead of 1), so a test can tell which
// entry was kept. AFTER stands before the repeat and LAST behind it, which shows where the filling
// stops. OLD ended in 2020; the other windows contain the fixture's fixed date.
constexpr const char* List = R"({"promocodes":[
    {"promo":"WELCOME2027","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":1000,"coin":1000},
    {"promo":"OLD","start":"2020-01-01 00:00","end":"2020-12-31 23:59","gold":5,"coin":5},
    {"promo":"TWICE","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":1,"coin":1},
    {"promo":"AFTER","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":1,"coin":1},
    {"promo":"TWICE","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":9,"coin":9},
    {"promo":"LAST","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":1,"coin":1}]})";

// A promo screen on a real scene, fetching its list from a local server (or a given address).
class PromoFixture {
public:
    // The services are installed and the loader's address and switch are set before scene.Load(),
    // because the start-up that reads them runs from there. By the time the constructor returns
    // one frame has passed, so netStatus can be checked at once.
    explicit PromoFixture(const std::string& address, bool online = true, bool developerSwitch = false,
                          const std::filesystem::path& resources = BRASKLIN_CONTENT_DIR)
        : services(Settings(temp.Path(), online, resources)) {
        platform::Services::Install(&services);
        // This date lies inside the 2026 to 2030 windows and after OLD's end. The sample code's
        // start and end are derived from it too.
        services.clock.SetFixed(*ParsePromoTime("2027-06-01 12:00"));
        platform::GameObject& managers = scene.CreateObject("Managers");
        player = &managers.AddComponent<PlayerData>();
        player->files = &services.files;
        managers.AddComponent<LocalizationManager>();
        platform::GameObject& screen = scene.CreateObject("Promo");
        loader = &screen.AddComponent<PromocodesInit>();
        loader->listAddress = address;
        loader->fillToJson = developerSwitch;
        codes = &screen.AddComponent<Promocodes>();
        platform::GameObject& input = screen.AddChild("Input");
        codes->inputField = &input.AddComponent<platform::InputField>();
        platform::GameObject& statusObject = screen.AddChild("Status");
        statusObject.AddComponent<platform::Text>();
        codes->outStatus = &statusObject.AddComponent<LocalizedText>();
        scene.Load();
        scene.Frame(1.0 / 60);
    }

    // Runs frames until the list's request has been answered (or a generous deadline passes, which
    // only keeps a broken build from hanging).
    void WaitForList() {
        // The 20 s are far above the 800 ms total timeout set below, so a failed download also
        // ends the wait by becoming ready. The loop only polls; the one frame after it has to be
        // enough for the list to become usable, since tests redeem straight away.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (services.http.ReadyCount() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        Frame();
    }
    void Frame() {
        services.Update(0);
        scene.Frame(1.0 / 60);
    }
    // Takes the same path as a player: fill the field, use the code, read the status. It returns
    // the localization key, not the translated text, so results don't depend on the language. It
    // also checks on each call that the field was emptied, whether or not the code was accepted.
    std::string Redeem(const std::string& typed) {
        codes->inputField->SetText(typed);
        codes->UseCode();
        EXPECT_EQ(codes->inputField->GetText(), "");
        return codes->outStatus->Key();
    }

    // Declaration order matters: services is built from temp's path, and on destruction the scene
    // goes first, then the services its components point to, then the folder.
    testsupport::TempDir temp;
    platform::Services services;
    platform::Scene scene;
    PlayerData* player = nullptr;
    PromocodesInit* loader = nullptr;
    Promocodes* codes = nullptr;

private:
    static platform::ServicesSettings Settings(const std::filesystem::path& dir, bool online,
                                               const std::filesystem::path& resources) {
        platform::ServicesSettings settings;
        settings.dataDir = dir;
        settings.resourcesDir = resources;
        settings.seed = 3;
        settings.headless = true;
        settings.offline = !online;
        // The limits are small so that the faulty routes hit them quickly: /stall can hold its
        // answer for 2 s against 800 ms, and /huge sends over 100 KiB against a cap of 64 KiB.
        settings.http.connectTimeout = 500ms;
        settings.http.totalTimeout = 800ms;
        settings.http.maxBodyBytes = 64 * 1024;
        return settings;
    }
};

class PromoServer : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/list",
                   [](const httplib::Request&, httplib::Response& r) { r.set_content(List, "application/json"); });
        server.Get("/error", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content(List, "application/json");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
            for (int i = 0; i < 400 && !released; ++i) std::this_thread::sleep_for(5ms);
            r.set_content(List, "application/json");
        });
        server.Get("/cut-json", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(List).substr(0, 120), "application/json");
        });
        // The connection drops halfway through the body.
        server.Get("/truncated", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
                if (offset > 0) return false;
                return sink.write(List, 120);
            });
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(List) + std::string(100 * 1024, ' '), "application/json");
        });
        server.Get("/garbage",
                   [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
        server.Get("/not-a-list", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"promocodes":{"promo":"WELCOME2027"}})", "application/json");
        });
        server.Get("/overflow", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"promocodes":[{"promo":"WELCOME2027","start":"2026-01-01 00:00",)"
                          R"("end":"2030-12-31 23:59","gold":1e400,"coin":1}]})",
                          "application/json");
        });
        server.Get("/negative", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"promocodes":[
                {"promo":"MINUS","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":-100,"coin":5},
                {"promo":"WELCOME2027","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":1000,"coin":1000},
                {"promo":"COINLESS","start":"2026-01-01 00:00","end":"2030-12-31 23:59","gold":5,"coin":-0.5}]})",
                          "application/json");
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("file://" BRASKLIN_CONTENT_DIR "/BrasklinSimPromocodes.json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
        platform::Log::ClearRecent();
    }
    void TearDown() override {
        released = true;
        server.stop();
        thread.join();
    }
    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> released{false};
};

TEST_F(PromoServer, ACodeGrantsOnceAndIsRemembered) {
    PromoFixture game(Address("/list"));
    EXPECT_TRUE(game.codes->netStatus);
    game.WaitForList();
    EXPECT_FALSE(platform::Log::Contains("Done")) << "a repeated code stops the filling before Done";
    EXPECT_EQ(game.Redeem("  WELCOME2027 "), "status6");
    EXPECT_DOUBLE_EQ(game.player->Gold(), 1000);
    EXPECT_DOUBLE_EQ(game.player->Coin(), 1000);
    EXPECT_EQ(game.player->saveData.activatedPromo, std::vector<std::string>{"WELCOME2027"});
    EXPECT_TRUE(platform::Log::Contains("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD"));
    // The second use is recognised without the spaces typed the first time, so the trimmed code is
    // what gets remembered. Lookup is case-sensitive, as the lower-case try below shows.
    EXPECT_EQ(game.Redeem("WELCOME2027"), "status4");
    EXPECT_DOUBLE_EQ(game.player->Gold(), 1000);
    EXPECT_EQ(game.Redeem("welcome2027"), "status3");
    EXPECT_EQ(game.Redeem("OLD"), "status5");
    // A blank entry clears the status: the key is empty and not the status5 left by the line
    // before.
    EXPECT_EQ(game.Redeem("   "), "");
}

TEST_F(PromoServer, ARepeatedCodeStopsTheListAtTheRepeat) {
    PromoFixture game(Address("/list"));
    game.WaitForList();
    EXPECT_EQ(game.Redeem("TWICE"), "status6");
    EXPECT_DOUBLE_EQ(game.player->Gold(), 1) << "the first TWICE entry is the one kept";
    EXPECT_EQ(game.Redeem("AFTER"), "status6");
    EXPECT_EQ(game.Redeem("LAST"), "status3");
}

// While the download is pending the game counts as online with an empty list, so the answer is
// status3 and not status1. The failed try must not mark the code as used.
TEST_F(PromoServer, ACodeTypedBeforeTheListArrivesIsNotFoundThenAccepted) {
    PromoFixture game(Address("/stall"));
    EXPECT_EQ(game.Redeem("WELCOME2027"), "status3");
    released = true;
    game.WaitForList();
    EXPECT_EQ(game.Redeem("WELCOME2027"), "status6");
}

struct FaultCase {
    const char* path;
    const char* status;
};

TEST_F(PromoServer, FaultsOfTheHostNeverHangOrCrashAndGiveTheirStatus) {
    // A failed download and an answer that is not a list alike leave no list.
    const std::vector<FaultCase> cases = {
        {"/error", "status1"},      {"/stall", "status1"},    {"/truncated", "status1"}, {"/cut-json", "status1"},
        {"/huge", "status1"},       {"/garbage", "status1"},  {"/to-file", "status1"},   {"/missing", "status1"},
        {"/not-a-list", "status1"}, {"/overflow", "status1"},
    };
    for (const FaultCase& c : cases) {
        PromoFixture game(Address(c.path));
        const auto started = std::chrono::steady_clock::now();
        game.WaitForList();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 15s) << c.path << " waited past the timeout";
        EXPECT_EQ(game.Redeem("WELCOME2027"), c.status) << c.path;
        EXPECT_DOUBLE_EQ(game.player->Gold(), 0) << c.path;
    }
}

// Each answer that is no list says why in one line of the log.
TEST_F(PromoServer, AnAnswerThatIsNotAListIsUnavailableWithOneLineSayingWhy) {
    const std::vector<FaultCase> cases = {
        {"/cut-json", "the text is not JSON"},
        {"/garbage", "the text is not JSON"},
        {"/not-a-list", "it has no \"promocodes\" list"},
        {"/overflow", "number overflow"},
    };
    for (const FaultCase& c : cases) {
        platform::Log::ClearRecent();
        PromoFixture game(Address(c.path));
        game.WaitForList();
        size_t lines = 0;
        for (const platform::LogLine& line : platform::Log::Recent())
            if (line.text.find("Promo codes: the list cannot be read: ") == 0) {
                ++lines;
                EXPECT_NE(line.text.find(c.status), std::string::npos) << c.path << ": " << line.text;
            }
        EXPECT_EQ(lines, 1u) << c.path;
        EXPECT_FALSE(game.codes->netStatus) << c.path;
    }
}

// An entry that would take currency away is left out, named in the log; the others still pay.
TEST_F(PromoServer, AnEntryWithANegativeAmountIsLeftOutAndTheRestOfTheListWorks) {
    PromoFixture game(Address("/negative"));
    game.player->SetGold(100);
    game.WaitForList();
    EXPECT_EQ(game.Redeem("MINUS"), "status3");
    EXPECT_EQ(game.Redeem("COINLESS"), "status3");
    EXPECT_DOUBLE_EQ(game.player->Gold(), 100);
    EXPECT_TRUE(platform::Log::Contains("left out an entry: the code \"MINUS\""));
    EXPECT_TRUE(platform::Log::Contains("left out an entry: the code \"COINLESS\""));
    EXPECT_EQ(game.Redeem("WELCOME2027"), "status6");
    EXPECT_DOUBLE_EQ(game.player->Gold(), 1100);
}

TEST(Promo, OfflineAtStartUpNothingIsFetchedAndEveryCodeIsUnavailable) {
    PromoFixture game("http://127.0.0.1:9/list", /*online=*/false);
    EXPECT_FALSE(game.codes->netStatus);
    EXPECT_EQ(game.services.http.ReadyCount(), 0u);
    EXPECT_EQ(game.Redeem("WELCOME2027"), "status1");
}

// Being offline blocks http addresses but not file ones, so netStatus is true here although the
// services are offline.
TEST(Promo, TheListShippedWithTheGameWorksOfflineAndHoldsTheWelcomeCode) {
    PromoFixture game("file://" BRASKLIN_CONTENT_DIR "/BrasklinSimPromocodes.json", /*online=*/false);
    EXPECT_TRUE(game.codes->netStatus);
    game.WaitForList();
    EXPECT_EQ(game.Redeem("WELCOME2027"), "status6");
    EXPECT_DOUBLE_EQ(game.player->Gold(), 1000);
    EXPECT_DOUBLE_EQ(game.player->Coin(), 1000);
}

TEST(Promo, TheDeveloperSwitchWritesTheSampleAndFetchesNothing) {
    // The switch writes its sample into the resources folder, so the test uses a temporary one to
    // leave the shipped list alone. The languages are copied because the scene's localization
    // reads them from the same place.
    testsupport::TempDir resources;
    std::filesystem::copy(BRASKLIN_CONTENT_DIR "/Languages", resources / "Languages");
    PromoFixture game("http://127.0.0.1:9/list", true, /*developerSwitch=*/true, resources.Path());
    EXPECT_FALSE(game.codes->netStatus);
    // Writing the sample doesn't load it: even its own code is unavailable in this run.
    EXPECT_EQ(game.Redeem(PromocodesInit::SampleCode), "status1");
    const auto written = platform::Files::ReadFile(resources / PromocodesInit::ListFileName);
    ASSERT_TRUE(written);
    const auto list = ParseAllPromo(*written);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->promocodes.size(), 1u);
    EXPECT_EQ(list->promocodes[0].promo, "5218304");
    // The sample's window starts at the fixture's fixed time and lasts one day.
    EXPECT_EQ(list->promocodes[0].start, "2027-06-01 12:00");
    EXPECT_EQ(list->promocodes[0].end, "2027-06-02 12:00");
    EXPECT_NE(written->find("\n    "), std::string::npos) << "pretty-printed";
}

}  // namespace
